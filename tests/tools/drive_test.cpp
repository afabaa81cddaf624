// The driver as scripts see it: a child process with lines going in and JSON coming out.

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cstdlib>

#include "save_load/SavedGame.h"
#include "support/files.h"
#include "support/host_test.h"

namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::SizeIs;
using testing::StartsWith;

// Three commands, and so three answers of `{}`: a frame to bring up the menu, a tap on Play and a
// tap that digs.
constexpr const char* play_and_dig = "frames 1\ntap 400 290\ntap 540 340\n";

struct Outcome {
    int exit_code;
    std::vector<std::string> lines;
};

// Runs the driver to its end in the temporary home, with files in place of pipes: `in` holds the
// commands, and `out` and `err` receive what it writes. Because of the `cd`, relative paths in the
// options and commands land in that home. A second call overwrites these files but finds the saves
// of the first.
Outcome drive(const TemporaryHome& home, const std::string& options, const std::string& commands) {
    write_file(home.path() / "in", commands);
    const std::string call =
        "cd '" + home.path().string() + "' && '" GLIMMERDEEP_DRIVE "' " + options + " <in >out 2>err";
    const int status = std::system(call.c_str());
    // `std::system` returns a wait status, from which the exit code has to be extracted.
    Outcome outcome{WEXITSTATUS(status)};
    std::ifstream out(home.path() / "out");
    for (std::string line; std::getline(out, line);) outcome.lines.push_back(line);
    return outcome;
}

using Driver = HostTest;

// The first run ends with its input, without a command to save. The second uses the same `--home`,
// and the stock it shows can come just from that save.
TEST_F(Driver, PlaysAnswersAndSavesAtTheEndOfInput) {
    const Outcome first =
        drive(home, "--home game --lang ru",
              std::string("random 0.25\n") + play_and_dig + "events\nevents\nshot a b.png\n");
    // There is one answer per command: four `{}` for `random` and the three of `play_and_dig`,
    // then two for `events` and one for `shot`. The first `events` empties the list, so the second
    // finds nothing. The file name of `shot` may contain a space.
    EXPECT_EQ(first.exit_code, 0);
    EXPECT_THAT(
        first.lines,
        ElementsAre(
            "{}", "{}", "{}", "{}",
            R"({"events": [{"sound": "mus1_mp3", "volume": 0.2}, {"sound": "_4_mp3", "volume": 0.2}]})",
            R"({"events": []})", "{}"));
    EXPECT_THAT(read_file(home.path() / "a b.png"), StartsWith("\x89PNG"));

    const Outcome second =
        drive(home, "--home game --lang ru", "frames 6\ntap 400 290\ntap 400 450\nframes 1\nscene");
    EXPECT_THAT(
        second.lines.back(),
        AllOf(StartsWith(R"({"scene": [{"picture": "fon_main", "x": 0, "y": 0, "w": 800, "h": 480}, )"),
              HasSubstr(R"({"text": "1gr", "x": )"), HasSubstr(R"("автопродажа \rпо любой цене")"),
              Not(HasSubstr(R"("cut": true)"))));
}

TEST_F(Driver, ABadCommandGivesAnErrorAndChangesNothing) {
    // One bad command per line, the first being an empty one. `random 1` is among them because a
    // draw must lie below 1.
    const std::string bad =
        "\ndance\nframes\nframes -1\nframes 1.5\nframes 9 -1\nframes 9 16 2\naway -5\nclock inf\ntap 400\n"
        "tap 400 290 1\nrandom 1\nrandom nan\nadverts maybe\nevents now\nshot\nshot no/such/folder.png\n";
    const std::string game = std::string(play_and_dig) + "frames 20\nscene\nevents\n";
    // Equal seeds and separate homes: the two runs may differ only through the rejected commands.
    const auto plain = drive(home, "--home a --seed 7", game).lines;
    const auto after_errors = drive(home, "--home b --seed 7", bad + game).lines;

    const auto errors = std::ranges::count(bad, '\n');
    // Must stop the test on failure, since the iterators below rely on there being at least
    // `errors` lines.
    ASSERT_THAT(after_errors, SizeIs(errors + plain.size()));
    EXPECT_THAT(std::vector(after_errors.begin(), after_errors.begin() + errors),
                Each(StartsWith(R"({"error": ")")));
    EXPECT_EQ(after_errors[1], R"({"error": "unknown command 'dance'"})");
    EXPECT_EQ(std::vector(after_errors.begin() + errors, after_errors.end()), plain);
    // Compares the saves too, as a rejected command could change state that the scene does not
    // show.
    EXPECT_EQ(read_file(home.path() / "a/documents/tqos.bin"),
              read_file(home.path() / "b/documents/tqos.bin"));
}

// Exit code 2 means wrong usage, and 1 a failure while running.
TEST_F(Driver, RefusesBadOptionsAndSavesThatAreInUse) {
    for (const char* options :
         {"", "--home", "--home a --size 800", "--home a --seed x", "--home a --fast"}) {
        EXPECT_EQ(drive(home, options, "").exit_code, 2) << options;
    }
    // Holds the saves of this test's home for as long as it lives. `--home .` names the same
    // folder because `drive` changes into it first.
    const SavedGame first_copy;
    EXPECT_EQ(drive(home, "--home .", "").exit_code, 1);
    EXPECT_THAT(read_file(home.path() / "err"), HasSubstr("another copy"));
}

}  // namespace
