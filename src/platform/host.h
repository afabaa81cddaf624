#pragma once

#include <filesystem>
#include <string>

#include "platform/services.h"

namespace platform {

/// Where saves lie.
struct SaveFolders {
    std::filesystem::path store;
    std::filesystem::path documents;

    /// Both folders under one: `home`/store and `home`/documents.
    static SaveFolders under(const std::filesystem::path& home) {
        return {home / "store", home / "documents"};
    }
};

/// Everything the game gets from the world outside. The desktop hands in the real things; the tests and
/// the driver hand in scripted ones.
struct Host {
    Clock& clock;
    RandomSource& random;
    Audio& audio;
    Adverts& adverts;
    Analytics& analytics;
    Links& links;
    std::string language;  ///< The system's language code, such as "en".
    SaveFolders folders;
};

/// Makes a host the current one for its lifetime, and begins a fresh game in it: every `Restartable`
/// field gets its initial value. There is one at a time.
class HostScope {
public:
    explicit HostScope(Host host);
    ~HostScope();
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;

private:
    Host host_;
};

/// The current host.
Host& host();

}  // namespace platform
