/*
 * Gives tests short ways to read and write files, a catcher for standard error, and file
 * operations that fail on demand. FaultyFileOperations passes its calls on to the real operations
 * and keeps a log and a countdown on the way, so a test can fail each step of a save in turn and
 * then look at the files left behind.
 */
#pragma once

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>

#include "platform/embedded_files.h"
#include "platform/storage/file_operations.h"

// Passes on a pointer and a length without copying, so the text must outlive the bytes.
inline platform::Bytes bytes_of(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

inline std::string string_of(platform::Bytes bytes) {
    return {bytes.begin(), bytes.end()};
}

// A file that cannot be opened gives an empty string, just as an empty file does.
inline std::string read_file(const std::filesystem::path& path) {
    std::ostringstream contents;
    contents << std::ifstream(path, std::ios::binary).rdbuf();
    return contents.str();
}

// Creates the folders above the file as needed and replaces what the file held.
inline void write_file(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// Subfolders are listed by name but not entered. A folder that does not exist raises an exception.
inline std::set<std::string> files_in(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(entry.path().filename());
    return names;
}

/// Collects what is written to standard error while it lives.
class ErrorLines {
public:
    ErrorLines() : previous_(std::cerr.rdbuf(lines_.rdbuf())) {}
    ~ErrorLines() { std::cerr.rdbuf(previous_); }

    /// What was written since the last call.
    std::string take() {
        std::string lines = lines_.str();
        lines_.str("");
        return lines;
    }

private:
    // Must be declared before previous_, whose initializer already uses this stream's buffer.
    std::ostringstream lines_;
    std::streambuf* previous_;
};

/// File operations of which a chosen one fails, and whose writes are short.
class FaultyFileOperations : public platform::FileOperations {
public:
    using Path = std::filesystem::path;

    /// Lets `count` operations pass and fails the next with `error`.
    void fail_after(int count, int error) {
        to_pass_ = count;
        error_ = error;
    }
    // Turns false once the fault has struck. A test that raises the count step by step can tell
    // from it when no operation is left to fail.
    bool fault_is_pending() const { return to_pass_ >= 0; }

    int open(const Path& path, int flags) override { return fails("open") ? -1 : Real::open(path, flags); }
    ssize_t read(int file, void* buffer, std::size_t size) override {
        return fails("read") ? -1 : Real::read(file, buffer, size);
    }
    ssize_t write(int file, const void* data, std::size_t size) override {
        // A caller must loop until all is written: 250,000 bytes take three calls, of 100,000,
        // 100,000 and 50,000.
        return fails("write") ? -1 : Real::write(file, data, std::min(size, longest_write));
    }
    int sync(int file) override { return fails("sync") ? -1 : Real::sync(file); }
    int close(int file) override {
        // The file is closed even when a failure is reported, so no descriptor leaks. fails comes
        // second so that the real close cannot overwrite errno.
        const int result = Real::close(file);
        return fails("close") ? -1 : result;
    }
    int rename(const Path& from, const Path& to) override {
        return fails("rename") ? -1 : Real::rename(from, to);
    }

    std::size_t longest_write = 100'000;
    std::string calls;  ///< The operations so far, each followed by a space.

private:
    using Real = platform::FileOperations;

    bool fails(const std::string& operation) {
        calls += operation + ' ';
        // With a count of 2, two calls lower it to 0 and pass; the third fails and leaves -1,
        // after which every call passes again.
        if (to_pass_ < 0 || to_pass_-- > 0) return false;
        errno = error_;
        return true;
    }

    int to_pass_ = -1;
    int error_ = 0;
};
