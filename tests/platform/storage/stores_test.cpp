/*
 * Checks that stored contents survive interrupted writes, damage and refused file operations. The
 * fixture gives each test its own home directory and file operations that fail on request. Tests
 * then look at the files left behind, the order of the calls and the lines logged.
 */
#include <gmock/gmock.h>

#include "platform/storage/guarded_file.h"
#include "platform/storage/local_store.h"
#include "support/files.h"
#include "support/temporary_home.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Storage : public testing::Test {
protected:
    TemporaryHome home;
    ErrorLines errors;
    FaultyFileOperations operations;
    // Members are built in the order of declaration: path needs home, and file needs both path and
    // operations.
    const std::filesystem::path path = home.path() / "file";
    platform::GuardedFile file{path, operations};
};

TEST_F(Storage, ContentsAreOnTheDiskBeforeTheyTakeTheName) {
    write_file(home.path() / "file.new", "left by a kill");
    // The pieces ab and c need two writes; the third in the list is the repeat after the
    // interruption.
    operations.longest_write = 2;
    operations.fail_after(2, EINTR);
    file.replace(bytes_of("abc"));
    EXPECT_EQ(operations.calls, "open write write write sync close rename ");
    EXPECT_EQ(read_file(path), "abc");
    EXPECT_THAT(files_in(home.path()), ElementsAre("file"));
}

TEST_F(Storage, DamagedFilesAreAllKept) {
    write_file(path, "first");
    file.set_aside("a test");
    write_file(path, "second");
    // One byte over the limit is enough for read() to set the file aside, under the next free
    // number.
    std::filesystem::resize_file(path, platform::GuardedFile::max_size + 1);
    EXPECT_FALSE(file.read());
    EXPECT_THAT(errors.take(), HasSubstr("kept as file.damaged-2"));
    file.replace(bytes_of("third"));
    EXPECT_EQ(read_file(home.path() / "file.damaged-1"), "first");

    // With the old file impossible to move, replace() must throw and leave it as it is.
    operations.fail_after(0, EROFS);
    file.set_aside("a test");
    EXPECT_THROW(file.replace(bytes_of("fourth")), std::runtime_error);
    EXPECT_EQ(read_file(path), "third");
}

TEST_F(Storage, LocalStoreNoticesAnyChangedByteAndAnyCut) {
    const std::filesystem::path stored = home.path() / "name.store";
    platform::LocalStore store(home.path(), "name", operations);
    store.flush(bytes_of("\x0a\x0b\x01\x03k\x04\x07\x01"));
    ASSERT_EQ(store.data()["k"].number(), 7);

    const std::string whole = read_file(stored);
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string changed = whole;
        changed[at] ^= 0x10;
        // A cut at 0 leaves an empty file. Each damaged file is moved away on reading, so the next
        // pass writes a new one.
        for (const std::string& damaged : {changed, whole.substr(0, at)}) {
            write_file(stored, damaged);
            EXPECT_EQ(store.data().object(), nullptr) << at;
            EXPECT_FALSE(std::filesystem::exists(stored)) << at;
        }
    }
}

}  // namespace
