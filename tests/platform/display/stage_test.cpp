/*
 * Exercises the display tree directly: hit testing, event order, clipping, animations and text
 * layout. The fixture's shapes write notes into one shared list when they are hit, so a case
 * compares the notes with the expected order. Animations move when the clock is advanced and a
 * frame is run, and the layout cases need no stage at all.
 */
#include "platform/display/stage.h"

#include <gmock/gmock.h>

#include "platform/display/bitmap.h"
#include "platform/display/shape.h"
#include "platform/display/text_field.h"
#include "platform/display/tweens.h"
#include "platform/headless/scene.h"
#include "support/host_test.h"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Display : public HostTest {
protected:
    static Shape& add_square(Sprite& parent, double x, double y) {
        auto& square = parent.add<Shape>();
        square.fill_rect({0, 0, 100, 100}, 0xFF0000);
        square.x = x;
        square.y = y;
        return square;
    }

    void record(DisplayObject& object, Pointer event, const std::string& note) {
        // The note is captured by value, because the handler outlives this call.
        object.on(event, [this, note](Point) { heard.push_back(note); });
    }

    std::vector<std::string> heard_on_tap(Point at) {
        stage.pointer_down(at);
        stage.pointer_up(at);
        return std::exchange(heard, {});
    }

    void frame_after(double ms) {
        host.clock.advance(ms);
        stage.run_frame();
    }

    // Declared before the stage and so destroyed after it: bitmaps on the stage hold a pointer to
    // this picture.
    const Picture picture{"square", Image(100, 100, 0xFF00FF00)};
    Stage stage{800, 480};
    std::vector<std::string> heard;
};

TEST_F(Display, EventsRiseThroughTheTreeAndTheClickComesLast) {
    auto& list = stage.add<Sprite>();
    Shape& item = add_square(list, 0, 0);
    record(stage, Pointer::up, "stage up");
    record(list, Pointer::down, "list down");
    record(list, Pointer::up, "list up");
    record(item, Pointer::click, "item click");
    record(item, Pointer::down, "item down");
    // An event goes from the object hit up through its parents. The click follows after the
    // release has risen all the way, even though it belongs to the innermost object.
    EXPECT_THAT(heard_on_tap({50, 50}),
                ElementsAre("item down", "list down", "list up", "stage up", "item click"));
}

TEST_F(Display, AClickNeedsPressAndReleaseOnOneObject) {
    record(add_square(stage, 0, 0), Pointer::click, "left");
    record(add_square(stage, 100, 0), Pointer::click, "right");
    stage.pointer_down({99, 50});
    // The squares touch at x = 100, which already belongs to the right one, so press and release
    // hit different objects. The second release has no press, and leaving the stage cancels the
    // third attempt.
    stage.pointer_up({100, 50});
    stage.pointer_up({100, 50});
    stage.pointer_down({50, 50});
    stage.pointer_leave();
    stage.pointer_up({50, 50});
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Display, APictureYieldsToItsSiblingsButShieldsWhatIsUnderItsContainer) {
    record(add_square(stage, 0, 0), Pointer::click, "beneath");
    auto& window = stage.add<Sprite>();
    Shape& button = add_square(window, 50, 0);
    window.add<Bitmap>(&picture);
    window.add<TextField>(300, 300, "caption", TextFormat{});
    record(window, Pointer::click, "window");
    record(button, Pointer::click, "button");

    // The picture and the caption lie over the button but let it have the tap, which then rises to
    // the window.
    EXPECT_THAT(heard_on_tap({75, 5}), ElementsAre("button", "window"));
    EXPECT_THAT(heard_on_tap({25, 5}), ElementsAre("window"));
    // Inside the caption's 300 x 300 field but off the picture: a text field alone does not make
    // its window a target.
    EXPECT_THAT(heard_on_tap({200, 5}), IsEmpty());
    window.alpha = 0;
    // A fully transparent window still takes the pointer, while an invisible one lets it through.
    EXPECT_THAT(heard_on_tap({25, 5}), ElementsAre("window"));
    window.visible = false;
    EXPECT_THAT(heard_on_tap({25, 5}), ElementsAre("beneath"));
}

TEST_F(Display, ClipAndScaleHoldForDrawingAndForThePointerAlike) {
    auto& window = stage.add<Sprite>();
    window.add<Bitmap>(&picture).y = -50;
    window.clip = Rect{0, 0, 80, 80};
    window.x = 100;
    // The clip makes the window 80 wide, so a width of 160 means a scale of 2 across and leaves
    // the height alone.
    window.set_width(160);
    Point own;
    window.on(Pointer::down, [&](Point at) { own = at; });
    record(window, Pointer::click, "window");

    // The picture reaches from -50 to 50 and loses its upper half to the clip; its 80 visible
    // columns become 160.
    EXPECT_EQ(describe_scene(stage.draw_list()).at(0).bounds, (PixelRect{100, 0, 160, 50}));
    EXPECT_THAT(heard_on_tap({250, 10}), ElementsAre("window"));
    // Handlers get the point in the object's own units: (250 - 100) / 2 = 75. The tap at 270 would
    // be 85, which is on the picture but beyond the clip.
    EXPECT_EQ(own.x, 75);
    EXPECT_THAT(heard_on_tap({270, 10}), IsEmpty());

    window.set_width(0);
    EXPECT_THAT(stage.draw_list(), IsEmpty());
    EXPECT_THAT(heard_on_tap({100, 10}), IsEmpty());
    // The scale is 0 by now, so the width has to be set from the unscaled content; dividing by the
    // current width would fail.
    window.set_width(80);
    EXPECT_EQ(window.scale_x, 1);
}

TEST_F(Display, RewritingTheSameTextChangesNothingToPaint) {
    auto& field = stage.add<TextField>(200, 50, "12.3K", TextFormat{});
    const DrawList before = stage.draw_list();
    // Clearing and rewriting between two frames has to leave an equal draw list, even though the
    // text did change in between.
    field.set_text("");
    field.set_text("12.3K");
    EXPECT_TRUE(stage.draw_list() == before);
    field.set_text("12.4K");
    EXPECT_FALSE(stage.draw_list() == before);
}

TEST_F(Display, AnAnimationWaitsEasesOutAndEndsExactly) {
    Shape& square = add_square(stage, 0, 0);
    animate(square, 1, {.x = 0.3, .width = 300, .delay = 0.5});
    square.x = 100;  // The start value is read after the delay.
    frame_after(499);
    EXPECT_EQ(square.width(), 100);
    frame_after(501);
    // The delay is over after 500 ms, so the animation is halfway. Easing out gives 1 - 0.5 x 0.5
    // = 0.75 of the way: 100 + 200 x 0.75 = 250.
    EXPECT_EQ(square.width(), 250);
    EXPECT_DOUBLE_EQ(square.x, 100 - 99.7 * 0.75);
    frame_after(5000);
    // The target itself must be stored at the end: start plus difference could miss 0.3 by a
    // rounding error.
    EXPECT_EQ(square.x, 0.3);
    EXPECT_FALSE(is_animated(square));
}

TEST_F(Display, ALaterAnimationTakesOverOnlyItsOwnProperty) {
    Shape& square = add_square(stage, 0, 0);
    square.alpha = 0;
    animate(square, 1, {.x = 100, .alpha = 1});
    animate(square, 0.2, {.alpha = 0, .delay = 0.5});
    frame_after(500);
    EXPECT_EQ(square.alpha, 0.75);
    frame_after(250);
    frame_after(250);
    // The first animation runs on to 1000 ms for x, but must not bring alpha back to its own
    // target of 1.
    EXPECT_EQ(square.alpha, 0);
    EXPECT_EQ(square.x, 100);
}

TEST_F(Display, StoppingLeavesAFieldWhereItIs) {
    int offset = 0;
    animate(offset, 1, -10);
    frame_after(500);
    stop_animations(offset);
    frame_after(500);
    // Halfway is -7.5, which the whole-number field holds as -7.
    EXPECT_EQ(offset, -7);
}

std::vector<std::u32string> lines_of(const TextLayout& layout) {
    std::vector<std::u32string> lines;
    for (const auto& line : layout.lines()) lines.push_back(line.characters);
    return lines;
}

TEST(TextLayout, WrapsAtBlanksAndReturns) {
    const TextLayout layout("Чем дороже кирка \r\rO’Neal ", {.size = 20}, 130, 200);
    // Blanks at a line's end are dropped, and the two returns in a row leave an empty line between
    // them.
    EXPECT_THAT(lines_of(layout), ElementsAre(U"Чем дороже", U"кирка", U"", U"O’Neal"));
    EXPECT_FALSE(layout.is_cut());
}

TEST(TextLayout, IsCutByTheFieldsEdgeOrASplitWord) {
    EXPECT_TRUE(TextLayout("one\rtwo", {.size = 20}, 100, 40).is_cut());
    EXPECT_TRUE(TextLayout("unbreakable", {.size = 20}, 60, 200).is_cut());
    EXPECT_TRUE(TextLayout("no room", {.size = 20}, 0, 0).is_cut());
    // The last line holds nothing but a blank, so losing it does not count as a cut.
    EXPECT_FALSE(TextLayout("one\r ", {.size = 20}, 100, 30).is_cut());
}

TEST(TextLayout, AlignsAndShrinksToFit) {
    const TextFormat corner{.size = 20, .align = Align::right, .fit_height = 30, .valign = VAlign::bottom};
    const TextLayout fitted("unbreakable", corner, 100, 45);
    EXPECT_FALSE(fitted.is_cut());
    EXPECT_LT(fitted.font_size(), 20);
    EXPECT_DOUBLE_EQ(fitted.extent().right(), 100);
    // Bottom alignment goes by fit_height, 30, and not by the field's height of 45.
    EXPECT_DOUBLE_EQ(fitted.extent().bottom(), 30);
    EXPECT_EQ(TextLayout("short", corner, 100, 45).font_size(), 20);
    // Shrinking stops at 12 here, even though so long a word still does not fit.
    EXPECT_EQ(TextLayout(std::string(200, 'w'), corner, 100, 45).font_size(), 12);
}

}  // namespace
}  // namespace platform
