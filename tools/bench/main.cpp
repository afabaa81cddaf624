// glimmerdeep-bench: measures what the late game costs, headless and with software drawing. All times are
// processor time, and the best of several attempts, so waiting for the disk or for other programs does not
// count.

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <iostream>
#include <limits>

#include "Logic/dimensions.h"
#include "late_game/late_game.h"
#include "platform/command_line.h"
#include "platform/desktop/system_clock.h"
#include "platform/graphics/painter.h"
#include "stops.h"
#include "support/temporary_home.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view help = R"(Usage: glimmerdeep-bench [--home DIR]
Measures every screen of a late game: 450 workers, 11 workshops, every kind of gem.

  --home DIR  measure nothing; save that game in the new folder DIR, for glimmerdeep --home DIR
)";

constexpr platform::ImageSize screen{1280, 768};
/// From one autosave to the next.
constexpr int frames_per_mean = 151;

// Seconds and nanoseconds become one number: 2 s and 500,000,000 ns give 2500 ms.
double processor_ms() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double ms_of(const auto& work) {
    const double start = processor_ms();
    work();
    return processor_ms() - start;
}

// The work really runs `attempts` times on the same game, so its effects add up: timing an absence
// of 30 days sends the game away 200 times. With no attempts the result is infinity.
double best_ms_of(const auto& work, int attempts = 200) {
    double best = std::numeric_limits<double>::infinity();
    for (int attempt = 0; attempt < attempts; ++attempt) best = std::min(best, ms_of(work));
    return best;
}

// Averages over whole autosave intervals, so that the cost of a save is spread over the frames.
// Timing single frames and keeping the best would leave it out. One call runs 8 times 151, or
// 1208, frames.
double mean_ms_of(const auto& frame) {
    constexpr int attempts = 8;
    const auto frames = [&] {
        for (int count = 0; count < frames_per_mean; ++count) frame();
    };
    return best_ms_of(frames, attempts) / frames_per_mean;
}

// The first two fields of `statm` are the total and the resident size in pages: 25,600 pages of
// 4096 bytes make 100 MiB. If the file can't be read, the result is 0.
double resident_mib() {
    double total_pages = 0;
    double resident_pages = 0;
    std::ifstream("/proc/self/statm") >> total_pages >> resident_pages;
    return resident_pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The game and the pixels of its screen.
class Bench {
public:
    explicit Bench(const platform::ScriptedSetup& setup) : game_(setup, screen.width, screen.height) {}

    void measure_screens() {
        // The yardstick that makes results comparable between machines: with a unit of 0.2 ms, a
        // frame of 0.08 ms is printed as 0.40. The source is captured as a copy beforehand, so
        // making it is not timed.
        const double unit = best_ms_of([this, source = pixels_] { pixels_.cells = source.cells; });
        std::printf("One unit, an opaque copy of %d x %d pixels, takes %.3f ms.\n\n", screen.width,
                    screen.height, unit);
        std::printf("%-16s %16s %16s %16s\n", "In units", "frame, undrawn", "frame, drawn", "full redraw");
        for (const Stop& stop : every_stop()) {
            // Stops build on one another, so they have to be visited in the order of the list.
            go_to(stop, game_);
            const double undrawn = mean_ms_of([&] { run_undrawn_frame(); });
            // Comes between the other two because the undrawn frames leave the pixels behind.
            // After it the drawn frames start from a current picture and show the cost of ordinary
            // updates.
            const double redraw = best_ms_of([&] { redraw_all(); });
            const double drawn = mean_ms_of([&] { run_drawn_frame(HeadlessGame::frame_ms); });
            std::printf("%-16s %16.2f %16.2f %16.2f\n", stop.name, undrawn / unit, drawn / unit,
                        redraw / unit);
        }
        // These limits are printed for the reader to compare with; exceeding them does not change
        // the exit code.
        std::printf("%-16s %16s %16s %16s\n\n", "at most", "0.50", "", "8.00");
    }

    // Plays a day on the screen where the walk ended, in frames of 5 seconds: 4320 of them for
    // each of the four lines. A figure that keeps rising from line to line points to memory that
    // is not given back.
    void measure_memory() {
        constexpr int hours_per_line = 6;
        constexpr double long_frame_ms = 5000;
        std::printf("Resident memory after every screen: %.1f MiB\n", resident_mib());
        for (int hours = hours_per_line; hours <= 24; hours += hours_per_line) {
            for (double ms = 0; ms < hours_per_line * ms_per_hour; ms += long_frame_ms) {
                run_drawn_frame(long_frame_ms);
            }
            std::printf("  and %2d hours on the last one: %.1f MiB\n", hours, resident_mib());
        }
    }

    void measure_saving_and_absence() {
        std::printf("\nAutosave: %.2f ms (at most 4)\n", best_ms_of([&] { game_.shell.quit(); }));
        std::printf("Crediting 30 days away: %.2f ms (at most 2)\n",
                    best_ms_of([&] { game_.go_away(30 * 24 * ms_per_hour); }));
    }

private:
    /// A real frame always lists what it shows, to see whether anything changed.
    void run_undrawn_frame() {
        game_.run_frames(1);
        game_.stage.draw_list();
    }

    void run_drawn_frame(double ms) {
        game_.run_frames(1, ms);
        // Otherwise the events would pile up over thousands of frames and count as memory of the
        // game.
        game_.host.events.clear();
        paint();
    }

    void redraw_all() {
        // Makes the painter draw the whole screen again, even where nothing has changed since the
        // last time.
        painter_.invalidate();
        paint();
    }

    void paint() { painter_.paint(game_.stage.draw_list(), platform::Canvas::of(pixels_)); }

    HeadlessGame game_;
    platform::Image pixels_{screen.width, screen.height};
    platform::Painter painter_;
};

// Throws when the folder already holds something, so an existing game is not overwritten. The game
// is destroyed on return, which lets another one open the same folder.
void save_late_game(const platform::ScriptedSetup& setup) {
    // `is_empty` throws for a path that does not exist, so existence is tested first.
    if (fs::exists(setup.home) && !fs::is_empty(setup.home)) {
        throw std::runtime_error(setup.home.string() + " is not empty");
    }
    HeadlessGame game(setup, screen.width, screen.height);
    set_up_late_game();
    game.shell.quit();
}

// `home` is declared first and therefore outlives the game that uses it. The bench launches from
// the save, as a returning player would, rather than from the state set up in memory.
void measure() {
    const TemporaryHome home;
    const platform::ScriptedSetup setup{.home = home.path()};
    save_late_game(setup);
    Bench bench(setup);
    bench.measure_screens();
    bench.measure_memory();
    bench.measure_saving_and_absence();
}

}  // namespace

// Ends with 0 on success, 2 for wrong options and 1 for other errors.
int main(int argc, char** argv) {
    try {
        fs::path home;
        bool wants_help = false;
        platform::parse_options(
            std::span(argv, argc).subspan(1),
            {{"--home", [&](auto value) { home = value; }}, {.name = "--help", .flag = &wants_help}});
        if (wants_help) {
            std::cout << help;
        } else if (home.empty()) {
            measure();
        } else {
            // A game saved for later play starts from the real time of the machine instead of the
            // default of the scripted clock.
            save_late_game({.home = home, .wall_ms = platform::SystemClock().wall_ms()});
        }
        return 0;
    } catch (const platform::UsageError& error) {
        std::cerr << "glimmerdeep-bench: " << error.what() << "; try --help\n";
        return 2;
    } catch (const std::exception& error) {
        std::cerr << "glimmerdeep-bench: " << error.what() << '\n';
        return 1;
    }
}
