// glimmerdeep-drive: plays the real game headless, by commands on standard input. See docs/headless.md.

#include <cmath>
#include <csignal>
#include <cstdint>
#include <iostream>

#include "commands.h"
#include "platform/command_line.h"

using platform::UsageError;

namespace {

constexpr std::string_view usage =
    "usage: glimmerdeep-drive --home DIR [--size 800x480] [--lang en] [--clock 1700000000000] [--seed 1] "
    "[--consent]";

// The defaults hold for each option that is not given.
struct Options {
    platform::ScriptedSetup setup;
    platform::ImageSize size{800, 480};
    bool help = false;
};

template <typename Number>
Number option_number(std::string_view text) {
    // The finite check turns away an infinity or NaN, which would otherwise count as a parsed
    // double.
    if (const auto number = platform::parse_number<Number>(text); number && std::isfinite(*number))
        return *number;
    throw UsageError("'" + std::string(text) + "' is not a number that fits");
}

// Each option writes straight into the result through a reference, so options that are left out
// keep their defaults.
Options read_options(std::span<char* const> arguments) {
    Options options;
    platform::ScriptedSetup& setup = options.setup;
    platform::parse_options(
        arguments, {{"--home", [&](auto value) { setup.home = value; }},
                    {"--size", [&](auto value) { options.size = platform::parse_screen_size(value); }},
                    {"--lang", [&](auto value) { setup.language = value; }},
                    {"--clock", [&](auto value) { setup.wall_ms = option_number<double>(value); }},
                    {"--seed", [&](auto value) { setup.seed = option_number<std::uint64_t>(value); }},
                    {.name = "--consent", .flag = &setup.wants_consent},
                    {.name = "--help", .flag = &options.help}});
    // Tested after parsing, so that `--help` works without a home, wherever it stands among the
    // arguments.
    if (setup.home.empty() && !options.help) throw UsageError("--home is required");
    return options;
}

// A handler may interrupt the program at any point, and a volatile `sig_atomic_t` is a type it may
// set.
volatile std::sig_atomic_t told_to_stop = 0;

/// The signals interrupt the wait for input, so the game quits as it does at the end of input. So does a
/// reader that has gone.
void stop_on_signals() {
    // Zeroed flags leave out SA_RESTART, so a blocked read fails on a signal instead of resuming,
    // and `getline` ends the loop. Handling SIGPIPE matters too, as by default it would kill the
    // process before the game has quit.
    struct sigaction action {};
    action.sa_handler = [](int) { told_to_stop = 1; };
    for (const int signal : {SIGTERM, SIGINT, SIGPIPE}) sigaction(signal, &action, nullptr);
}

void play(const Options& options) {
    stop_on_signals();
    HeadlessGame game(options.setup, options.size.width, options.size.height);
    for (std::string line; told_to_stop == 0 && std::getline(std::cin, line);) {
        // `endl` flushes, so a program that waits for each answer before sending its next command
        // does not hang.
        std::cout << run_command(game, line) << std::endl;
    }
    // Reached at the end of input and after a signal alike.
    game.shell.quit();
}

}  // namespace

// Exits with 0 on success or help, 2 for bad arguments and 1 for any other exception. UsageError
// has to be caught first, or the general handler would take it.
int main(int argc, char** argv) {
    try {
        const Options options = read_options(std::span(argv, argc).subspan(1));
        if (options.help) {
            std::cout << usage << '\n';
        } else {
            play(options);
        }
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "glimmerdeep-drive: " << error.what() << "; try --help\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "glimmerdeep-drive: " << error.what() << '\n';
        return 1;
    }
}
