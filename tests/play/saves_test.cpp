/*
 * Checks when the game writes its save and which of the two copies it starts from, by watching and
 * deleting files in a temporary home.
 */
#include "shell/main_param.h"
#include "support/game_test.h"

namespace {

namespace fs = std::filesystem;

class Saving : public GameTest {
protected:
    bool help_was_opened() { return testing::Value(take_analytics(), testing::Contains("show_help")); }

    const fs::path store = home.path() / "store";
    const fs::path file = home.path() / "documents" / "tqos.bin";
};

TEST_F(Saving, AutosaveComesOnEvery151stActiveFrameAndNotOnDeactivation) {
    launch();  // Runs the first frame.
    // The launch counts as frame 1, so 149 more make 150 and the next one saves. After that a full
    // 150 must pass again. The ten frames while deactivated do not count.
    for (const int frames_before : {149, 150}) {
        frames(frames_before);
        game->stage.deactivate();
        frames(10);
        game->stage.activate();
        EXPECT_FALSE(fs::exists(file));
        frames(1);
        EXPECT_TRUE(fs::remove(file));
    }
}

TEST_F(Saving, QuittingKeepsTheLastMoment) {
    launch();
    frames(151);
    main_param::total_many = 77;
    restart();
    EXPECT_EQ(main_param::total_many, 77);
}

TEST_F(Saving, HelpOpensOnlyForAGameThatCameFromTheFile) {
    launch();
    EXPECT_FALSE(help_was_opened());
    restart();
    EXPECT_FALSE(help_was_opened());
    game.reset();
    fs::remove_all(store);
    launch();
    EXPECT_TRUE(help_was_opened());
}

}  // namespace
