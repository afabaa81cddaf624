/*
 * Turns one line of text into a call on the game and the outcome into one JSON object. The line is
 * cut into words, the first picks a handler from a table, and the handler reads its arguments from
 * the same cursor. Handlers finish reading, including the check that nothing is left over, before
 * they change the game, so a line that does not parse has no effect. They return the members of
 * the answer, none when there is nothing to report; a failure travels as an exception and becomes
 * an `error` member.
 */
#include "commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "json.h"
#include "platform/command_line.h"

using platform::OutgoingEvent;
using platform::Point;
using platform::SceneItem;
using platform::Stage;

namespace {

/// Whole milliseconds stay exact in a double far beyond this.
constexpr double longest_ms = 1e15;

class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The words of a command line, read from left to right.
class Words {
public:
    // Keeps a view, not a copy, so the line must outlive this object and the words taken from it.
    explicit Words(std::string_view line) : rest_(line) { trim(); }

    bool at_end() const { return rest_.empty(); }

    std::string_view next() {
        if (at_end()) throw BadCommand("too few words");
        // For the last word the search gives npos, and `substr` then takes all that is left.
        const std::string_view word = rest_.substr(0, rest_.find_first_of(blanks));
        rest_.remove_prefix(word.size());
        trim();
        return word;
    }

    /// Takes the next word only if it is this one.
    bool take(std::string_view word) {
        // The look ahead runs on a copy, so a word that differs stays in place for the next
        // attempt.
        if (at_end() || Words(*this).next() != word) return false;
        next();
        return true;
    }

    // Both bounds are inclusive. A NaN fails both comparisons and is refused like a number out of
    // range.
    template <typename Number>
    Number number(Number lowest, Number highest) {
        const std::string_view word = next();
        const auto value = platform::parse_number<Number>(word);
        if (value && *value >= lowest && *value <= highest) return *value;
        throw BadCommand("bad number '" + std::string(word) + "'");
    }

    /// All that is left, blanks inside it included.
    std::string_view remainder() {
        if (at_end()) throw BadCommand("too few words");
        return std::exchange(rest_, {});
    }

    // Handlers call this before they act, as a surplus word must stop the command while nothing
    // has changed.
    void expect_end() const {
        if (!at_end()) throw BadCommand("too many words");
    }

private:
    static constexpr std::string_view blanks = " \t\r";

    void trim() {
        // With only blanks left the search gives npos, which `min` cuts to the size. On the next
        // line npos + 1 wraps to 0, so the rest stays empty.
        rest_.remove_prefix(std::min(rest_.find_first_not_of(blanks), rest_.size()));
        rest_ = rest_.substr(0, rest_.find_last_not_of(blanks) + 1);
    }

    // Has no blank at either end, which is why `at_end` need only test for emptiness.
    std::string_view rest_;
};

using Answer = std::vector<json::Member>;

Point read_point(Words& words) {
    constexpr double farthest = 1e9;
    // Braces evaluate their items from left to right, so x is read before y; the arguments of a
    // plain call would have no such order.
    const Point at{words.number(-farthest, farthest), words.number(-farthest, farthest)};
    words.expect_end();
    return at;
}

double read_last_duration(Words& words, double lowest = 0) {
    const double ms = words.number(lowest, longest_ms);
    words.expect_end();
    return ms;
}

// The first member's name tells the kind, and `cut` is given for texts alone.
std::string to_json(const SceneItem& item) {
    const bool is_text = item.kind == SceneItem::Kind::text;
    Answer members{{is_text ? "text" : "picture", json::string(item.content)},
                   {"x", json::number(item.bounds.x)},
                   {"y", json::number(item.bounds.y)},
                   {"w", json::number(item.bounds.width)},
                   {"h", json::number(item.bounds.height)}};
    if (is_text) members.emplace_back("cut", item.cut ? "true" : "false");
    return json::object(members);
}

std::string to_json(const platform::EventParams& params) {
    Answer members;
    for (const auto& [name, value] : params) {
        const auto* text = std::get_if<std::string>(&value);
        members.emplace_back(name,
                             text != nullptr ? json::string(*text) : json::number(std::get<double>(value)));
    }
    return json::object(members);
}

std::string to_json(const OutgoingEvent& event) {
    const std::string name = json::string(event.name);
    switch (event.kind) {
        case OutgoingEvent::Kind::analytics:
            return json::object({{"analytics", name}, {"params", to_json(event.params)}});
        case OutgoingEvent::Kind::link:
            return json::object({{"link", name}});
        case OutgoingEvent::Kind::advert:
            return json::object({{"advert", name}});
        case OutgoingEvent::Kind::sound:
            break;
    }
    // Sounds are answered after the switch, so every path returns and no default case is needed.
    return json::object({{"sound", name}, {"volume", json::number(event.volume)}});
}

template <typename Item>
std::string to_json_array(const std::vector<Item>& items) {
    std::vector<std::string> values;
    values.reserve(items.size());
    for (const Item& item : items) values.push_back(to_json(item));
    return json::array(values);
}

Answer frames(HeadlessGame& game, Words& words) {
    const long count = words.number(0L, std::numeric_limits<long>::max());
    // `frames 3` runs three frames of the standard length, `frames 3 20` three of 20 ms.
    game.run_frames(count, words.at_end() ? HeadlessGame::frame_ms : read_last_duration(words));
    return {};
}

Answer away(HeadlessGame& game, Words& words) {
    game.go_away(read_last_duration(words));
    return {};
}

Answer move_clock(HeadlessGame& game, Words& words) {
    // A negative duration sets the wall clock back.
    game.host.clock.wall += read_last_duration(words, -longest_ms);
    return {};
}

// The stage method is a template argument, so each instance is a plain function that fits the
// command table.
template <void (Stage::*event)(Point)>
Answer pointer(HeadlessGame& game, Words& words) {
    (game.stage.*event)(read_point(words));
    return {};
}

Answer tap(HeadlessGame& game, Words& words) {
    game.tap(read_point(words));
    return {};
}

Answer fix_random(HeadlessGame& game, Words& words) {
    std::optional<double> draw;
    // The upper bound is the largest double below 1, so 0 is accepted and 1 is not. After `off`
    // the draw stays empty.
    if (!words.take("off")) draw = words.number(0.0, std::nextafter(1.0, 0.0));
    words.expect_end();
    game.host.random.fixed = draw;
    return {};
}

Answer adverts(HeadlessGame& game, Words& words) {
    using Mode = platform::ScriptedAdverts::Mode;
    for (const auto& [name, mode] :
         {std::pair{"ready", Mode::ready}, {"none", Mode::none}, {"declined", Mode::declined}}) {
        // A miss consumes nothing: for `adverts none`, `ready` fails and `none` is then tried on
        // the same word.
        if (!words.take(name)) continue;
        words.expect_end();
        game.host.adverts.mode = mode;
        return {};
    }
    throw BadCommand("adverts are ready, none or declined");
}

Answer scene(HeadlessGame& game, Words& words) {
    words.expect_end();
    return {{"scene", to_json_array(game.scene())}};
}

Answer events(HeadlessGame& game, Words& words) {
    words.expect_end();
    return {{"events", to_json_array(game.host.take_events())}};
}

Answer shot(HeadlessGame& game, Words& words) {
    // Takes the whole rest of the line, so a path may contain blanks.
    const std::string file(words.remainder());
    if (!game.save_screenshot(file)) throw BadCommand("cannot write '" + file + "'");
    return {};
}

struct Command {
    std::string_view name;
    Answer (*run)(HeadlessGame&, Words&);
};

constexpr std::array commands{
    Command{"frames", frames},
    Command{"away", away},
    Command{"clock", move_clock},
    Command{"down", pointer<&Stage::pointer_down>},
    Command{"move", pointer<&Stage::pointer_move>},
    Command{"up", pointer<&Stage::pointer_up>},
    Command{"tap", tap},
    Command{"random", fix_random},
    Command{"adverts", adverts},
    Command{"scene", scene},
    Command{"events", events},
    Command{"shot", shot},
};

}  // namespace

std::string run_command(HeadlessGame& game, std::string_view line) {
    try {
        Words words(line);
        const std::string_view name = words.next();
        const auto* const command = std::ranges::find(commands, name, &Command::name);
        if (command == commands.end()) throw BadCommand("unknown command '" + std::string(name) + "'");
        // An empty list of members gives `{}`, the answer of a command that only acts. Exceptions
        // other than BadCommand pass through to the caller.
        return json::object(command->run(game, words));
    } catch (const BadCommand& error) {
        return json::object({{"error", json::string(error.what())}});
    }
}
