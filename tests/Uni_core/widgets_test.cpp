/*
 * Drives the game's widgets on a bare 1280 x 800 stage, feeding pointer events in and reading back
 * the draw list, the scene description or the widget's own fields. Sizes depend on the static
 * Main_state::scale, so a case sets it before building the widgets it measures. The last part lays
 * out a gallery screen at three sizes and checks that no item is cut off.
 */
#include <gmock/gmock.h>

#include "Uni_core/Assets.h"
#include "Uni_core/Screen.h"
#include "Uni_core/Uni_pencil.h"
#include "platform/display/stage.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/png.h"
#include "platform/headless/scene.h"
#include "shell/Main_state.h"
#include "shell/q.h"
#include "support/host_test.h"
#include "support/screenshots.h"

namespace {

using platform::PixelRect;
using testing::ElementsAre;

class Widgets : public HostTest {
protected:
    // The last scene entry is drawn last and so lies on top. Something must be on the stage,
    // because back() has no valid result for an empty scene.
    std::string front_picture() { return platform::describe_scene(stage.draw_list()).back().content; }

    void tap(Point at) {
        stage.pointer_down(at);
        stage.pointer_up(at);
    }

    platform::Stage stage{1280, 800};
};

TEST_F(Widgets, EveryCataloguePictureDecodes) {
    int pictures = 0;
    for (const auto& [path, bytes] : platform::embedded_files()) {
        if (!path.starts_with("images/")) continue;
        ++pictures;
        const platform::Image image = platform::decode_png(bytes);
        // A failed decode gives an empty image, whose width of 0 shows up here. The next check
        // catches a picture of the right size that came out blank.
        EXPECT_EQ(image.width, platform::png_size(bytes).width) << path;
        EXPECT_THAT(image.cells, testing::Contains(testing::Ne(0U))) << path;
    }
    // Pins the size of the catalogue, since the loop would also pass with no pictures at all.
    // Adding or removing a picture means changing this number.
    EXPECT_EQ(pictures, 469);
}

TEST_F(Widgets, PicturesAreScaledOnceAndShared) {
    Main_state::scale = 0.6;
    q::init();
    // Has to follow the choice of scale, because the pixel sizes checked below are those for 0.6.
    bitmap_blocks::generate_all_bitmap_data();
    const Picture* gem = Assets::get_bitmap_data("res1");
    EXPECT_EQ(gem->pixels().width, 83);
    // Comparing pointers shows that the bitmap refers to the catalogue's own picture and holds no
    // second copy.
    EXPECT_EQ(Assets::get_bitmap("res1")->picture, gem);
    EXPECT_GT(Assets::get_bitmap_data("fon3_4")->width(), 1);
    EXPECT_EQ(Assets::get_bitmap("menu_button_litl_hover")->width(), 0);

    Main_state::scale = 7.5;
    EXPECT_EQ(Assets::get_bitmap_data("line2")->pixels().height, 1);
}

TEST_F(Widgets, AButtonShowsItsThirdPictureOnlyWhilePressed) {
    // The second picture does not exist, so hovering has to fall back to the first one instead of
    // showing nothing.
    Uni_button button("button_dig", "no_such_picture", "button_dig_pressed");
    stage.addChild(button.g());
    std::vector<int> numbers;
    // The sign tells a press from a release in the one list. The number is assigned after both
    // handlers are set, so it has to be read when the event happens.
    button.click_down([&](int nomer) { numbers.push_back(-nomer); });
    button.click_up([&](int nomer) { numbers.push_back(nomer); });
    button.nomer = 3;

    stage.pointer_move({10, 10});
    EXPECT_EQ(front_picture(), "button_dig");
    stage.pointer_down({10, 10});
    EXPECT_EQ(front_picture(), "button_dig_pressed");
    // Sliding off restores the normal picture but does not cancel the press: the release over the
    // button below still reports 3.
    stage.pointer_move({500, 10});
    EXPECT_EQ(front_picture(), "button_dig");
    stage.pointer_up({10, 10});
    EXPECT_THAT(numbers, ElementsAre(-3, 3));
}

TEST_F(Widgets, AMaskLetsOnlyItsOpaqueBlackThrough) {
    for (const char* mask : {"fon_main", "no_such_picture"}) {
        Uni_button button("button_dig", {}, {}, mask);
        stage.addChild(button.g());
        // FAIL() returns from the function it stands in, so it needs a handler without a result.
        // Neither an unsuitable mask nor a missing one may let the tap through.
        button.click_up([] { FAIL(); });
        tap({10, 10});
        // Takes this button out of the way before the next one is put at the same place.
        button.set_visible(false);
    }
}

TEST_F(Widgets, TextSizesAndPositionsFollowTheirUnits) {
    Main_state::scale = 0.6;
    // 12 / 0.6 = 20, whereas 13 in the next line is taken as it is and not scaled.
    EXPECT_EQ(Uni_core_text(200, 50, "a", 12).text->format().size, 20);
    EXPECT_EQ(Uni_core_text(200, 50, "a", 13).text->format().size, 13);

    Unitext label(580, 70, "a", 14);
    label.set_x(100);
    // Unitext divides by the scale and rounds: 100 / 0.6 gives 167, 580 / 0.6 gives 967 and 14 /
    // 0.6 gives 23. The height is rounded first and then enlarged by half: 70 / 0.6 gives 117, and
    // 117 x 1.5 = 175.5.
    EXPECT_EQ(label.text->x, 167);
    EXPECT_EQ(label.text->width(), 967);
    EXPECT_EQ(label.text->height(), 175.5);
    EXPECT_EQ(label.text->format().size, 23);

    Uni_button button("button_dig");
    button.make_text("a", 12, 0, 6);
    button.set_position(30, 40);
    EXPECT_EQ(button.text()->x, 30);
    // The caption's offset is added to the button's position without scaling: 40 + 6.
    EXPECT_EQ(button.text()->y, 46);
}

TEST_F(Widgets, PanelAndBackdropPaintTheirColours) {
    Main_state::scale = 0.6;
    const Uni_quad panel(400, 145, 2, 0, 0xFFFFFF);
    stage.addChild(panel.quad1);
    EXPECT_EQ(stage.draw_list().at(0).bounds, (PixelRect{0, 0, 667, 242}));
    EXPECT_EQ(stage.draw_list().at(0).color, Uni_quad::default_frame);
    // The inner size is scaled from the design size less both borders: (400 - 4) / 0.6 = 660 and
    // (145 - 4) / 0.6 = 235. Subtracting the rounded border of 3 from 667 would give 661 instead.
    EXPECT_EQ(stage.draw_list().at(1).bounds, (PixelRect{3, 3, 660, 235}));

    auto& window = stage.add<Sprite>();
    window.addChild(Uni_dark_fon(window).fon);
    // The lowest byte is one colour channel: white's 255 is dimmed to 51 %, about 130, give or
    // take one step of rounding.
    EXPECT_NEAR(platform::paint(stage.draw_list(), 100, 100).row(50)[50] & 0xFF, 255 * 0.51, 1);
    // A tap on the backdrop, well outside the panel, hides the window it was made for.
    tap({900, 700});
    EXPECT_FALSE(window.visible);
}

TEST_F(Widgets, AFailingChildDoesNotStopTheRefresh) {
    struct Row : Sprite, Refreshable {
        int refreshed = 0;
        // The counter rises before the throw, so a failed refresh still leaves its mark. The plain
        // Shape in the list has no update_info and must be passed over.
        void update_info() override { throw std::runtime_error(std::to_string(++refreshed)); }
    };
    Uni_sprite list;
    list.add<Shape>();
    const Row& first = list.add<Row>();
    const Row& second = list.add<Row>();
    list.update_info_line();
    EXPECT_EQ(first.refreshed + second.refreshed, 2);
}

TEST_F(Widgets, APencilPlacesItsCaptionInItsBox) {
    Uni_pencil box(447, 24, {.alpha_color = 0, .line_width = 0});
    box.set_position(180, 152);
    box.make_text("one", 14, 0xBF360C);
    const Label& caption = *box.text();
    EXPECT_EQ(caption.width(), 420);
    EXPECT_EQ(caption.height(), 36);
    // Centred and cut to a whole number: 180 + (447 - 420) / 2 = 193.5 becomes 193.
    EXPECT_EQ(caption.x, 193);
    EXPECT_EQ(caption.y, std::trunc(152 + (24 - caption.text_height()) / 2));
    box.new_text("one\rtwo");
    // Two lines are taller than the box's 24, so half the excess is negative and the caption
    // starts above the box's top at 152.
    EXPECT_EQ(caption.y, 147);

    int clicks = 0;
    box.make_button([&] { ++clicks; });
    stage.addChild(box.g());
    tap({200, 160});
    EXPECT_EQ(clicks, 1);
    // With no fill, no line and its caption not added to the stage, the box paints nothing, yet it
    // has just taken a tap.
    EXPECT_TRUE(stage.draw_list().empty());
}

TEST_F(Widgets, APencilButtonStaysPressedUntilAReleaseOverIt) {
    Uni_pencil box(20, 20, {.img1 = "button_dig"});
    box.make_button([] { FAIL() << "the first button is dropped"; });
    int clicks = 0;
    box.make_button([&] { ++clicks; }, "button_dig_pressed");
    stage.addChild(box.g());

    // The point lies outside the 20 x 20 box but on its picture, so the picture sets the area that
    // can be pressed. Unlike Uni_button, the pencil keeps its pressed look when the pointer goes
    // elsewhere.
    stage.pointer_down({170, 50});
    stage.pointer_up({500, 50});
    EXPECT_EQ(front_picture(), "button_dig_pressed");
    tap({170, 50});
    EXPECT_EQ(front_picture(), "button_dig");
    EXPECT_EQ(clicks, 1);
}

/// One of every widget, in Latin and Cyrillic.
class Gallery : public Screen {
    // Widgets are painted in the order they are added, so the background, the backdrop and the
    // panel have to come before the rest.
    void InitScreen() override {
        x = Main_state::x640;
        align_with_wide_area(*add_image("fon_main", {0, 0}).g());
        add_backdrop();
        add_panel({20, 20, 600, 440}, 10);
        add_label("The quick brown fox jumps over the lazy dog\rСъешь же ещё этих мягких французских булок",
                  {40, 40, 560, 50}, {.size = 20});
        add_label("¿Más caras piquetas? Left, and long enough to wrap", {40, 100, 180, 60},
                  {.align = Align::left});
        add_label("+1.23e+45", {230, 100, 180, 60}, {.size = 26, .color = 0xFFFFFF, .outline = 0x3B2412});
        add_label("Справа и снизу", {420, 100, 180, 60}, {.align = Align::right, .valign = VAlign::bottom});
        add_button({"button_dig", "button_dig_pressed", 26}, {40, 180}, "Копать!", {});
        add_stretched_button({"scr4_button_down"}, {240, 180, 130, 60}, "auto sell \rat any price", {});
        add_stretched_image("res20", {390, 180, 100, 60});
        Bitmap& turned = *add_image("kirka40_110", {560, 160}).g();
        turned.rotation = 45;
        turned.alpha = 0.6;
        add_box({.color = 0xD4B06A, .color_line = 0x3333FF, .line_width = 5}, 40, VAlign::top);
        add_box({.alpha_color = 40, .line_width = 0}, 230, VAlign::middle);
        add_box({.img1 = "card_res"}, 420, VAlign::bottom);
    }

    // The pencil's caption is a separate display object: it is added after the box so that it is
    // painted over it. The three boxes are 170 wide and start 190 apart, which leaves gaps of 20.
    void add_box(const PencilLook& look, double left, VAlign valign) {
        auto& box = make_widget<Uni_pencil>(170, 90, look);
        box.set_position(left, 340);
        box.make_text("Box · Рамка", 16, 0, Align::center, valign);
        addChild(box.g());
        addChild(box.text());
    }
};

TEST_F(Widgets, TheGalleryFitsEveryScreen) {
    for (const auto& [width, height] : {std::pair{800, 480}, {1024, 768}, {1920, 1080}}) {
        // Static game state outlives a round, so it is restored before the next size is set.
        // Resize() comes after both dimensions because it works from them.
        platform::Restartable::restore_all();
        Main_state::wid = width;
        Main_state::hei = height;
        Main_state::Resize();
        platform::Stage screen(width, height);
        screen.add<Gallery>();
        const platform::Scene scene = platform::describe_scene(screen.draw_list());
        // Guards the loop below, which would find nothing cut in an empty scene too. A widget
        // added to the gallery changes this count.
        EXPECT_EQ(scene.size(), 15);
        for (const auto& item : scene) EXPECT_FALSE(item.cut) << item.content << " at " << width;
        leave_screenshot(screen, "gallery-" + std::to_string(width));
    }
}

}  // namespace
