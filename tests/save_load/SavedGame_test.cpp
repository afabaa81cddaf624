/*
 * Tests saving against real files in a temporary home, with file operations that can be told to
 * fail. A save goes to two places, the local store and a file in the documents folder, and loading
 * prefers the store. Most tests save, disturb one of the two, relaunch and look at the money that
 * comes back. The game state is global, so a relaunch first resets it; otherwise old values could
 * pass for loaded ones.
 */
#include "save_load/SavedGame.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "save_load/saved_fields.h"
#include "support/files.h"
#include "support/host_test.h"

namespace {

namespace fs = std::filesystem;
using testing::AnyOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

class Saves : public HostTest {
protected:
    Saves() { relaunch(); }

    /// Tells whether the local store held a save.
    bool relaunch() {
        // The old instance must go before the new one is made, since a second one is refused while
        // the first is alive.
        saves.reset();
        begin_new_game();
        saves.emplace(operations);
        return saves->load();
    }

    void save_with_money(double money) {
        main_param::total_many = money;
        saves->save();
    }

    /// The money in each store, as a launch would find it.
    std::pair<double, double> money_in_store_and_file() {
        // Reads the store first and then deletes it, so that the second launch has to take the
        // file. The store is missing after this call, which later steps in the tests rely on.
        EXPECT_TRUE(relaunch());
        const double in_store = main_param::total_many;
        fs::remove(store);
        relaunch();
        return {in_store, main_param::total_many};
    }

    const fs::path store = home.path() / "store" / "nvn70899108675xsrpst42.store";
    const fs::path file = home.path() / "documents" / "tqos.bin";
    ErrorLines errors;
    // Declared before saves, and so destroyed after the instance that uses it.
    FaultyFileOperations operations;
    std::optional<SavedGame> saves;
};

TEST_F(Saves, LateGameComesBackThroughEachStore) {
    // This line comes from the launch in the constructor, which found no save at all.
    EXPECT_EQ(errors.take(), "Game was not saved!\n");
    fill_every_saved_field();
    const GameSnapshot late_game = game_snapshot();
    saves->save();

    EXPECT_TRUE(relaunch());
    EXPECT_EQ(game_snapshot(), late_game);
    EXPECT_EQ(main_param::have_file_save, 0);
    EXPECT_EQ(errors.take(), "");

    fs::remove(store);
    // False although the game came back: the result speaks for the store alone, and have_file_save
    // tells that the file was used.
    EXPECT_FALSE(relaunch());
    EXPECT_EQ(game_snapshot(), late_game);
    EXPECT_EQ(main_param::have_file_save, 1);
    EXPECT_EQ(errors.take(), "Game save found:\n");
}

TEST_F(Saves, StoreWinsOverANewerFileUnlessItLacksTheMark) {
    save_with_money(1);
    const std::string older = read_file(store);
    save_with_money(2);
    write_file(store, older);
    EXPECT_EQ(money_in_store_and_file(), std::pair(1.0, 2.0));

    // This store can be read but lacks the mark of a complete save, so the file, which still holds
    // 2, is taken.
    platform::LocalStore(store.parent_path(), store.stem().string(), operations)
        .flush(bytes_of("\x0a\x0b\x01\x13have_save\x04\x02\x01"));
    EXPECT_FALSE(relaunch());
    EXPECT_EQ(main_param::total_many, 2);
}

TEST_F(Saves, FileOfAHundredBytesIsIgnored) {
    // Same contents, padded with zeros to either side of the limit: 100 bytes are ignored, 101 are
    // loaded.
    for (const std::size_t size : {100, 101}) {
        std::string contents = "\x0a\x0b\x01\x0dmeteor\x04\x07\x01";
        contents.resize(size);
        write_file(file, contents);
        relaunch();
        EXPECT_EQ(L_planet::meteor, size == 101 ? 7 : 0);
    }
}

TEST_F(Saves, DamageFallsBackToTheFileThenToANewGameAndIsKept) {
    save_with_money(5);
    fs::resize_file(store, 5000);
    relaunch();
    EXPECT_EQ(main_param::total_many, 5);
    EXPECT_THAT(errors.take(), HasSubstr(".store is damaged"));

    const std::string cut_short = read_file(file).substr(0, 5000);
    // The zeros are 200 bytes long, so they pass the size limit and count as damaged instead of
    // being ignored.
    for (const std::string& damaged : {cut_short, std::string(200, '\0')}) {
        write_file(file, damaged);
        relaunch();
        EXPECT_EQ(main_param::have_file_save, 0);
        EXPECT_THAT(errors.take(), HasSubstr("tqos.bin is damaged"));
    }
    saves->save();
    EXPECT_EQ(fs::file_size(store.string() + ".damaged-1"), 5000);
    EXPECT_EQ(read_file(file.string() + ".damaged-1"), cut_short);
    // The two damaged files were kept under separate numbers, so the second did not overwrite the
    // first.
    EXPECT_THAT(files_in(file.parent_path()),
                ElementsAre("tqos.bin", "tqos.bin.damaged-1", "tqos.bin.damaged-2"));
}

TEST_F(Saves, WhatCannotBeReadIsNotReplaced) {
    save_with_money(1);
    operations.fail_after(1, EIO);  // The store opens but does not read.
    EXPECT_FALSE(relaunch());
    // The store might still hold a good game, so the save leaves it at 1 and writes the file
    // alone.
    save_with_money(2);
    EXPECT_EQ(money_in_store_and_file(), std::pair(1.0, 2.0));

    // The helper above deleted the store. Looking for it is the one operation that still goes
    // through, and the fault then hits the opening of the file.
    operations.fail_after(1, EACCES);  // The store is missing; the file does not open.
    relaunch();
    EXPECT_THAT(errors.take(), HasSubstr("tqos.bin cannot be read"));
    save_with_money(3);
    EXPECT_EQ(money_in_store_and_file(), std::pair(3.0, 2.0));
}

TEST_F(Saves, FaultAtAnyOperationLeavesThatStoreAsItWasAndTheOtherSaved) {
    fill_every_saved_field();
    int faults = 0;
    // Moves the fault one operation further in each round. The loop ends when a save finishes
    // before reaching it, and by then every step of a save has failed once.
    for (;; ++faults) {
        SCOPED_TRACE(faults);
        save_with_money(1);
        errors.take();
        operations.fail_after(faults, ENOSPC);
        save_with_money(2);
        if (operations.fault_is_pending()) break;

        EXPECT_THAT(errors.take(), StartsWith("Сбой сохранения " + home.path().string()));
        // Exactly the two saves may remain; a leftover temporary file would raise the count.
        EXPECT_EQ(files_in(store.parent_path()).size() + files_in(file.parent_path()).size(), 2);
        EXPECT_THAT(money_in_store_and_file(), AnyOf(std::pair(1.0, 2.0), std::pair(2.0, 1.0)));
    }
    // Seven steps for each of the two places make 14 faults, numbered 0 to 13.
    EXPECT_EQ(faults, 2 * 7);  // Open, three writes, sync, close and rename.
}

TEST_F(Saves, FailedSaveIsMadeGoodByTheNext) {
    fs::remove(file.parent_path());
    // A plain file where the folder should be makes this half of the save fail. Once it is gone,
    // the next save has to create the folder itself.
    write_file(file.parent_path(), "in the folder's way");
    save_with_money(1);
    fs::remove(file.parent_path());
    save_with_money(2);
    EXPECT_EQ(money_in_store_and_file(), std::pair(2.0, 2.0));
}

TEST_F(Saves, SecondCopyIsRefused) {
    EXPECT_THAT([] { SavedGame second; },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("already running")));
}

TEST_F(Saves, KillWhileSavingLosesNothingAndLeavesNoLock) {
    fill_every_saved_field();
    const GameSnapshot late_game = game_snapshot();
    for (int round = 0; round < 20; ++round) {
        saves->save();
        // Gives up the lock before the fork, because the child needs to open the saves itself.
        saves.reset();
        const pid_t copy = fork();
        ASSERT_GE(copy, 0);
        if (copy == 0) {
            // The child saves without end and never returns into the test framework; the kill
            // below is its only way out.
            for (SavedGame endless;;) endless.save();
        }
        // The delay grows from 2 to 15.3 milliseconds over the rounds, so the kill strikes at
        // different points of a save.
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + 700 * round));
        kill(copy, SIGKILL);
        // Waits until the child is really gone, as its lock would otherwise still refuse the
        // relaunch.
        waitpid(copy, nullptr, 0);

        ASSERT_TRUE(relaunch());
        ASSERT_EQ(game_snapshot(), late_game);
        fs::remove(store);
        relaunch();
        ASSERT_EQ(game_snapshot(), late_game);
    }
}

}  // namespace
