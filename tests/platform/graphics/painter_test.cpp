/*
 * Checks what reaches the pixels when draw lists are painted. The helpers build items whose bounds
 * are worked out from area, matrix and clip, and the tests read single pixels or the areas that a
 * painter reports. A Painter remembers the list of its previous call, so the order of the calls on
 * one painter matters, and it must be given the same image each time. The last test makes random
 * edits to a scene and holds the patched-up result against a plain painting of each layer in turn.
 */
#include "platform/graphics/painter.h"

#include <gmock/gmock.h>

#include <random>

#include "platform/graphics/blend.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr PixelRect screen{0, 0, 330, 210};
constexpr Pixel earth = opaque(backdrop_color);
constexpr Pixel red = 0xFFFF0000;
constexpr Pixel green = 0xFF00FF00;

// The bounds are the transformed area, snapped to whole pixels and cut to the clip. An item that
// lies wholly outside the clip gets empty bounds, which RandomScene uses to tell that a draw is of
// no use.
DrawItem item_at(const Rect& area, const Matrix& matrix, const PixelRect& clip = screen) {
    return {.area = area, .matrix = matrix, .bounds = snapped(matrix.apply_to_rect(area)).intersected(clip)};
}

DrawItem fill(const Rect& area, Rgb color, double alpha = 1) {
    DrawItem item = item_at(area, {});
    item.color = color;
    item.alpha = alpha;
    return item;
}

// The item keeps only a pointer, so the picture must outlive every list that holds the item. The
// area is the picture's own size in pixels, which leaves all scaling to the matrix.
DrawItem bitmap(const Picture& picture, const Matrix& matrix, const PixelRect& clip = screen) {
    DrawItem item = item_at(to_rect({0, 0, picture.width(), picture.height()}), matrix, clip);
    item.picture = &picture;
    return item;
}

Image painted(const DrawList& list) {
    return paint(list, screen.width, screen.height);
}

TEST(Painter, BlendsFromBackToFrontOverTheBackdrop) {
    // The two fills overlap in columns 10 to 19. Blue at 0.2 over opaque red leaves 0.8 * 255 =
    // 204 (CC) of red and gives 0.2 * 255 = 51 (33) of blue.
    const Image image = painted({fill({0, 0, 20, 10}, 0xFF0000), fill({10, 0, 20, 10}, 0x0000FF, 0.2)});
    EXPECT_EQ(image.row(9)[9], red);
    EXPECT_EQ(image.row(9)[10], 0xFFCC0033);
    EXPECT_EQ(image.row(10)[9], earth);
    EXPECT_EQ(image.row(9)[30], earth);
}

TEST(Painter, PlacesPicturesMovedClippedStretchedMirroredAndTurned) {
    Image pixels(4, 1, red);
    pixels.cells[2] = pixels.cells[3] = green;
    const Picture flag("flag", pixels);
    // Each outside pixel lies just past an edge of the item. In the first case 9.6 and 4.4 snap to
    // column 10 and row 4, so red covers columns 10 and 11 and green 12 and 13. In the clipped
    // case the picture would reach column 2, but the clip ends before it. In the turned case
    // picture columns become rows, so red is above green in column 4.
    const struct {
        DrawItem item;
        std::pair<int, int> at_red, at_green, outside;
    } cases[] = {
        {bitmap(flag, {.tx = 9.6, .ty = 4.4}), {11, 4}, {12, 4}, {9, 4}},
        {bitmap(flag, {.tx = -1}, {0, 0, 2, 1}), {0, 0}, {1, 0}, {2, 0}},
        {bitmap(flag, {.a = 10, .d = 5}), {0, 0}, {39, 4}, {40, 4}},
        {bitmap(flag, {.a = -1, .tx = 4}), {2, 0}, {1, 0}, {4, 0}},
        {bitmap(flag, {0, 1, -1, 0, 5, 0}), {4, 1}, {4, 2}, {5, 1}},
    };
    for (const auto& [item, at_red, at_green, outside] : cases) {
        const Image image = painted({item});
        EXPECT_EQ(image.row(at_red.second)[at_red.first], red);
        EXPECT_EQ(image.row(at_green.second)[at_green.first], green);
        EXPECT_EQ(image.row(outside.second)[outside.first], earth);
    }
}

TEST(Painter, PaintsOnlyRoundWhatChanged) {
    Image image(screen.width, screen.height);
    const Canvas canvas = Canvas::of(image);
    Painter painter;
    DrawList list{fill(to_rect(screen), 0x334455), fill({200, 100, 50, 50}, 0xFFFFFF)};
    EXPECT_THAT(painter.paint(list, canvas), ElementsAre(screen));
    EXPECT_THAT(painter.paint(list, canvas), IsEmpty());

    // The insertion shifts the white item to a later index, yet only the new item's own bounds may
    // be reported. A comparison index by index would report the white item too.
    list.insert(list.begin() + 1, fill({32, 32, 32, 64}, 0xFF0000));
    EXPECT_THAT(painter.paint(list, canvas), ElementsAre(PixelRect{32, 32, 32, 64}));
    // What the removed item covered has to be painted again, though no item left in the list has
    // changed.
    list.erase(list.begin() + 1);
    EXPECT_THAT(painter.paint(list, canvas), ElementsAre(PixelRect{32, 32, 32, 64}));

    painter.invalidate();
    EXPECT_THAT(painter.paint(list, canvas), ElementsAre(screen));
}

/// A draw list that changes at random, with every kind of item.
class RandomScene {
public:
    DrawList list;

    // Makes one edit. Below 12 items it only inserts, so the other edits have enough to choose
    // from; after that, insertions and removals are equally likely.
    void change() {
        const int kind = list.size() < 12 ? 0 : below(5);
        // Needs a list that is not empty, since below(0) would divide by zero. That is why the
        // insertion tests for an empty list first.
        const auto any = [&] { return list.begin() + below(static_cast<int>(list.size())); };
        switch (kind) {
            case 0:
                list.insert(list.empty() ? list.end() : any(), item());
                break;
            case 1:
                list.erase(any());
                break;
            case 2:
                // Both picks may be the same item, in which case the list stays as it was.
                std::iter_swap(any(), any());
                break;
            case 3:
                any()->alpha = below(2) == 0 ? 1 : 0.5;
                break;
            default:
                *any() = item();
        }
    }

private:
    // Gives 0 to count - 1, for a count above zero.
    int below(int count) { return static_cast<int>(random_() % count); }
    double real(double low, double high) { return low + (high - low) * below(1000) / 1000; }

    /// Opaque noise within a rim of any transparency.
    Picture noise(int width, int height, int rim) {
        Image image(width, height);
        for (int i = 0; Pixel & pixel : image.cells) {
            const Point at{1.0 * (i % width), std::floor(1.0 * i / width)};
            const bool inside = to_rect({0, 0, width, height}).grown(-rim).contains(at);
            // About half of the rim's pixels come out fully transparent, and the others take an
            // alpha from 0 to 255.
            pixel = faded(opaque(below(1 << 24)), inside ? full_alpha : below(2) * below(256));
            ++i;
        }
        return {"noise", image};
    }

    DrawItem item() {
        const double turn = real(0, 6);
        // The plain shape is listed twice, so a third of the items are only moved. The stretch by
        // 40 makes even the smallest picture, 23 pixels wide, far wider than the screen.
        const Matrix shapes[] = {{},
                                 {},
                                 {.a = real(0.3, 2), .d = real(0.3, 2)},
                                 {.a = -1},
                                 {.a = 40, .d = 2},
                                 {std::cos(turn), std::sin(turn), -std::sin(turn), std::cos(turn)}};
        const Matrix matrix = Matrix{.tx = real(-50, 300), .ty = real(-50, 190)} * shapes[below(6)];
        // One item in four is clipped, by up to 59 pixels on each side. That still leaves 210 -
        // 118 = 92 rows.
        const PixelRect clip = below(4) == 0 ? screen.grown(-below(60)) : screen;
        const int kind = below(5);
        DrawItem made =
            kind < 3 ? bitmap(pictures_[kind], matrix, clip)
                     : item_at(kind == 3 ? Rect{0, 0, 120, 90} : to_rect(text_->ink_area()), matrix, clip);
        if (kind == 3) made.color = below(1 << 24);
        if (kind == 4) made.text = text_;
        // Draws again until some part of the item can be seen.
        return made.bounds.empty() ? item() : made;
    }

    // The fixed seed makes each run repeat the same scenes. This member must stand before
    // pictures_, whose initialisers already draw from it.
    std::mt19937 random_{7};
    const Picture pictures_[3] = {noise(150, 110, 0), noise(131, 97, 6), noise(23, 17, 9)};
    const std::shared_ptr<const TextLayout> text_ =
        std::make_shared<TextLayout>("Dig deep", TextFormat{.size = 20}, 120, 30);
};

/// Every layer in turn over the whole screen, with no short cut.
Image painted_plainly(const DrawList& list) {
    Image image(screen.width, screen.height, earth);
    StretchCache cache;
    for (const DrawItem& item : list) Layer(item, Canvas::of(image), cache).paint(Canvas::of(image), screen);
    return image;
}

TEST(Painter, PaintingChangesEqualsPaintingEverything) {
    RandomScene scene;
    Image image(screen.width, screen.height);
    // Stands for a screen that receives only the reported areas. If the painter leaves a changed
    // pixel out of its report, this copy keeps the old colour and the comparison fails.
    Image presented = image;
    Painter painter;
    for (int frame = 0; frame < 300; ++frame) {
        // Frames make one, two and three edits in turn.
        for (int changes = 0; changes <= frame % 3; ++changes) scene.change();
        for (const PixelRect& area : painter.paint(scene.list, Canvas::of(image))) {
            for (int y = area.y; y < area.bottom(); ++y) {
                std::copy_n(image.row(y) + area.x, area.width, presented.row(y) + area.x);
            }
        }
        ASSERT_TRUE(presented == painted_plainly(scene.list)) << "frame " << frame;
    }
}

}  // namespace
}  // namespace platform
