/*
 * Drives the whole game without a window, as a player would, and checks what is on the screen.
 * GameTest owns the running game: it launches it, lets frames pass, taps and drags, and finds
 * items by their content. Tour repeats its tests over languages, screen sizes and stages of the
 * game, and its inspect looks for cut, overlapping or broken texts. Restarts keep the same home
 * folder, so what the game saved on quitting is there at the next launch.
 */
#include "support/game_test.h"

#include <cmath>
#include <regex>

#include "Uni_core/Assets.h"
#include "platform/numbers.h"
#include "shell/q.h"
#include "support/rules_fixture.h"
#include "support/screenshots.h"
#include "support/top_of_range.h"

using platform::PixelRect;
using platform::SceneItem;

void GameTest::launch(const Launch& how) {
    // Kept so that a restart comes up with the same language, size and consent.
    how_ = how;
    launch_at(platform::ScriptedSetup{}.wall_ms);
}

void GameTest::launch_at(double wall_ms) {
    // The old game is destroyed before the next one is built, so two never exist at once.
    game.reset();
    const platform::ScriptedSetup setup{.home = home.path(),
                                        .language = how_.language,
                                        .wall_ms = wall_ms,
                                        .wants_consent = how_.wants_consent};
    game = std::make_unique<HeadlessGame>(setup, how_.width, how_.height);
    frames(1);
}

void GameTest::start(const std::function<void()>& arrange, const Launch& how) {
    launch(how);
    if (arrange) {
        // Arranging needs a running game. The restart then sends the arranged state through a save
        // and a load, so a test begins with what a player would find.
        arrange();
        restart();
    }
    press_play();
    // Drops the events of the launch, so a test sees just those it causes itself.
    take_events();
}

void GameTest::restart(double closed_ms) {
    game->shell.quit();
    // The clock is read before launch_at destroys the game, and handed over by value.
    launch_at(game->host.clock.wall + closed_ms);
}

void GameTest::seconds(double count) {
    // A started frame counts as a whole one, so at least the given time passes.
    frames(platform::to_int(std::ceil(count * 1000 / HeadlessGame::frame_ms)));
}

void GameTest::away(double ms) {
    game->go_away(ms);
    frames(1);
}

void GameTest::tap(std::string_view name, int nth) {
    tap_at(find(name, nth).centre());
}

void GameTest::tap_at(Point at) {
    game->tap(at);
    frames(1);
}

// Press, move and release all fall between two frames; the game draws only after the release.
void GameTest::drag(Point from, double dx, double dy) {
    const Point to{from.x + dx, from.y + dy};
    game->stage.pointer_down(from);
    game->stage.pointer_move(to);
    game->stage.pointer_up(to);
    frames(1);
}

// Converts a place in the 640-wide design to a screen point. At 1280 by 800 x640 is 106 and the
// scale 0.6, so (60, 30) becomes (206, 50).
Point GameTest::design_point(double x, double y) {
    return {static_cast<double>(Main::x640 + q::r(x)), static_cast<double>(q::r(y))};
}

platform::Scene GameTest::find_all(std::string_view name) {
    platform::Scene found = game->scene();
    std::erase_if(found, [&](const SceneItem& item) { return item.content != name; });
    return found;
}

SceneItem GameTest::find(std::string_view name, int nth) {
    const platform::Scene found = find_all(name);
    // A negative `nth` counts from the end: with three matches, -1 gives index 2. -4 gives index
    // -1 and ends in the exception below.
    const auto index = nth < 0 ? std::ssize(found) + nth : nth;
    if (index >= 0 && index < std::ssize(found)) return found[index];
    throw std::runtime_error("'" + std::string(name) + "' is on the screen " + std::to_string(found.size()) +
                             " times; the texts are " + testing::PrintToString(texts()));
}

std::vector<std::string> GameTest::texts() {
    std::vector<std::string> found;
    for (const SceneItem& item : game->scene()) {
        if (item.kind == SceneItem::Kind::text) found.push_back(item.content);
    }
    return found;
}

std::vector<std::string> GameTest::broken_numbers() {
    // The word must not touch a letter on either side, so "information" is not reported. The
    // pattern is static because building a regex is slow.
    static const std::regex broken(R"((^|[^A-Za-z])(inf|Infinity|NaN|nan)([^A-Za-z]|$))");
    std::vector<std::string> found = texts();
    std::erase_if(found, [](const std::string& text) { return !std::regex_search(text, broken); });
    return found;
}

// Events of other kinds that are taken along with these are dropped.
std::vector<std::string> GameTest::take_analytics() {
    return names_of(take_events(), platform::OutgoingEvent::Kind::analytics);
}

namespace {

int area_of(const PixelRect& rect) {
    return rect.width * rect.height;
}

/// The texts of which no later picture or fill covers much.
platform::Scene exposed_texts(const platform::DrawList& list) {
    platform::Scene exposed;
    for (const platform::DrawItem& item : list) {
        if (item.text) {
            exposed.push_back(platform::describe(item).value());
        } else {
            std::erase_if(exposed, [&](const SceneItem& text) {
                // A text is dropped when more than a third of it is covered: of 3000 pixels, 1000
                // covered leave it in and 1001 remove it. Texts lying on texts are kept, as those
                // are what inspect looks for.
                return area_of(text.bounds.intersected(item.bounds)) * 3 > area_of(text.bounds);
            });
        }
    }
    return exposed;
}

/// A line's box is higher than its letters, so boxes may touch a little.
bool overlap(const SceneItem& a, const SceneItem& b) {
    const PixelRect both = a.bounds.intersected(b.bounds);
    // Both limits must be passed. At scale 1, boxes that share 20 by 3 pixels do not count as
    // overlapping, while 20 by 4 do.
    return both.width > q::r(1) && both.height > q::r(3);
}

std::string name_of(const TourSetting& setting) {
    // maxed_out is asked first because those settings have late_game set as well. The names must
    // differ and hold only letters, digits and underscores, as in en_800_new.
    const char* game = setting.maxed_out ? "_max" : setting.late_game ? "_late" : "_new";
    return setting.launch.language + "_" + std::to_string(setting.launch.width) + game;
}

// Three languages, three stages and two sizes make 18 settings. The sizes cover both layouts: 800
// by 480 uses the 800-wide one, 1024 by 768 the 640-wide one.
std::vector<TourSetting> every_setting() {
    std::vector<TourSetting> settings;
    for (const char* language : {"en", "ru", "es"}) {
        for (const auto& [late_game, maxed_out] : {std::pair{false, false}, {true, false}, {true, true}}) {
            settings.push_back({{800, 480, language}, late_game, maxed_out});
            settings.push_back({{1024, 768, language}, late_game, maxed_out});
        }
    }
    return settings;
}

}  // namespace

void Tour::start_tour(const std::function<void()>& arrange) {
    // The lambda is never empty, so a tour restarts even when nothing is arranged. The test's own
    // arrangement runs last and can override the stage set before it.
    start(
        [&] {
            if (GetParam().late_game) set_up_late_game();
            if (GetParam().maxed_out) raise_every_amount(platform::largest_amount);
            if (arrange) arrange();
        },
        GetParam().launch);
}

void Tour::inspect(const std::string& name) {
    SCOPED_TRACE(name);
    // All checks here are EXPECTs, so one failure does not hide the others and the screenshot is
    // still left.
    for (const SceneItem& item : game->scene()) EXPECT_FALSE(item.cut) << "cut: " << item.content;
    EXPECT_THAT(broken_numbers(), testing::IsEmpty());

    const platform::Scene exposed = exposed_texts(game->stage.draw_list());
    // `b` starts after `a`, so each pair is compared once and no text with itself.
    for (auto a = exposed.begin(); a != exposed.end(); ++a) {
        for (auto b = a + 1; b != exposed.end(); ++b) {
            EXPECT_FALSE(overlap(*a, *b)) << "'" << a->content << "' runs into '" << b->content << "'";
        }
    }
    // Only these two names may lack a picture; any other fails the tour.
    EXPECT_THAT(Assets::names_without_picture, testing::IsSubsetOf({"", "menu_button_litl_hover"}));
    leave_screenshot(game->stage, name + "-" + name_of(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(, Tour, testing::ValuesIn(every_setting()),
                         [](const auto& test) { return name_of(test.param); });
