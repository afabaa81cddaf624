/*
 * Reads and replaces one file through the file operations it is given. `OpenFile` turns failed
 * calls into exceptions, which `GuardedFile` either reports or passes on. A file that exists but
 * cannot be read, or a damaged one that cannot be renamed, sets `left_alone_`, and from then on
 * `replace` refuses to write. That protection depends on `read` or `check_access` being called
 * before `replace`.
 */
#include "platform/storage/guarded_file.h"

#include <fcntl.h>

#include <array>
#include <cerrno>
#include <iostream>
#include <string>
#include <utility>

namespace fs = std::filesystem;

namespace platform {
namespace {

/// Without O_NONBLOCK, a pipe in the file's place would hang the start.
constexpr int for_reading = O_RDONLY | O_NONBLOCK;
// With O_EXCL the open fails if the name is taken, so nothing is written into an existing file or
// through a link.
constexpr int for_creating = O_WRONLY | O_CREAT | O_EXCL;

[[noreturn]] void throw_errno(const fs::path& path) {
    // Saved first, because building the path string could change `errno`.
    const int error = errno;
    throw std::system_error(error, std::generic_category(), path.string());
}

/// An open descriptor whose operations throw `std::system_error`.
class OpenFile {
public:
    OpenFile(const fs::path& path, int flags, FileOperations& operations)
        : path_(path), operations_(operations) {
        descriptor_ = attempt([&] { return operations_.open(path_, flags); });
    }
    ~OpenFile() {
        // After `sync_and_close` the descriptor is -1, so it is not closed a second time.
        if (descriptor_ >= 0) operations_.close(descriptor_);
    }
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;

    /// Reads to the end, or until it has more than `limit` bytes.
    std::vector<std::uint8_t> read(std::size_t limit) {
        std::vector<std::uint8_t> contents;
        std::array<std::uint8_t, 1 << 16> chunk;
        // The result can pass `limit` by one chunk at most, and the caller recognises a file that
        // is too long by that excess.
        while (contents.size() <= limit) {
            const auto count =
                attempt([&] { return operations_.read(descriptor_, chunk.data(), chunk.size()); });
            if (count == 0) break;
            contents.insert(contents.end(), chunk.begin(), chunk.begin() + count);
        }
        return contents;
    }

    void write(Bytes rest) {
        // The system may take only part of the data, so the loop goes on with what is left.
        while (!rest.empty()) {
            rest = rest.subspan(
                attempt([&] { return operations_.write(descriptor_, rest.data(), rest.size()); }));
        }
    }

    void sync_and_close() {
        attempt([&] { return operations_.sync(descriptor_); });
        // The descriptor is given up before the call, and a failed close is not tried again: the
        // number might already belong to another file.
        if (operations_.close(std::exchange(descriptor_, -1)) < 0) throw_errno(path_);
    }

private:
    /// Makes the call again when a signal interrupts it.
    template <typename Call>
    auto attempt(const Call& call) const -> decltype(call()) {
        for (;;) {
            if (const auto result = call(); result >= 0) return result;
            if (errno != EINTR) throw_errno(path_);
        }
    }

    fs::path path_;
    FileOperations& operations_;
    int descriptor_ = -1;
};

fs::path unused_name_for_damaged(const fs::path& path) {
    for (int number = 1;; ++number) {
        fs::path name = path.string() + ".damaged-" + std::to_string(number);
        std::error_code ignored;
        // `symlink_status` does not follow links, so a dangling link also counts as a name in use.
        if (!fs::exists(fs::symlink_status(name, ignored))) return name;
    }
}

}  // namespace

GuardedFile::GuardedFile(fs::path path, FileOperations& operations)
    : path_(std::move(path)), operations_(operations) {}

std::optional<std::vector<std::uint8_t>> GuardedFile::read() {
    try {
        // The temporary `OpenFile` is closed at the end of this statement, before `set_aside`
        // renames the file.
        auto contents = OpenFile(path_, for_reading, operations_).read(max_size);
        if (contents.size() <= max_size) return contents;
        set_aside("it is too long");
    } catch (const std::system_error& failure) {
        on_read_failure(failure);
    }
    return std::nullopt;
}

void GuardedFile::check_access() {
    try {
        const OpenFile opened(path_, for_reading, operations_);
    } catch (const std::system_error& failure) {
        on_read_failure(failure);
    }
}

void GuardedFile::set_aside(std::string_view damage) {
    const fs::path aside = unused_name_for_damaged(path_);
    const std::string finding = "is damaged (" + std::string(damage) + ")";
    if (operations_.rename(path_, aside) < 0) {
        // The damaged file still has its original name, so a later `replace` would destroy it.
        leave_alone(finding + " and cannot be renamed");
        return;
    }
    std::cerr << path_.string() << ' ' << finding << "; it is kept as " << aside.filename().string() << '\n';
}

void GuardedFile::replace(Bytes contents) {
    if (left_alone_) throw std::runtime_error(path_.string() + ": left alone because it could not be loaded");

    // Whatever goes wrong with these two shows when the file is opened.
    const fs::path temporary = path_.string() + ".new";
    std::error_code ignored;
    fs::create_directories(path_.parent_path(), ignored);
    // A file left over from an interrupted run would make the exclusive open below fail.
    fs::remove(temporary, ignored);
    try {
        OpenFile file(temporary, for_creating, operations_);
        file.write(contents);
        // The data must be on the disk before the rename, or a power cut could leave the new name
        // on incomplete contents.
        file.sync_and_close();
        // The folder is not synced: should a power cut undo the rename, the old contents are still whole.
        if (operations_.rename(temporary, path_) < 0) throw_errno(path_);
    } catch (const std::system_error&) {
        // The rename is the last step, so after a failure `path_` still has its old contents and
        // only the temporary file needs removing.
        fs::remove(temporary, ignored);
        throw;
    }
}

void GuardedFile::on_read_failure(const std::system_error& failure) {
    const std::error_code code = failure.code();
    // A file that does not exist has nothing to lose, so `replace` stays allowed.
    if (code == std::errc::no_such_file_or_directory || code == std::errc::not_a_directory) return;
    leave_alone("cannot be read (" + code.message() + ")");
}

void GuardedFile::leave_alone(std::string_view reason) {
    left_alone_ = true;
    std::cerr << path_.string() << ' ' << reason << "; it will not be replaced during this run\n";
}

}  // namespace platform
