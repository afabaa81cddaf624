#pragma once

#include <functional>
#include <string>

#include "platform/host.h"

namespace platform {

/// Gives an environment variable's value; empty when it is not set.
using Environment = std::function<std::string(const char* name)>;

/// The environment of this process.
std::string environment_variable(const char* name);

/// The two-letter code of the user's locale; "en" when it names no language.
std::string system_language(const Environment& variable = environment_variable);

/// The user's save folders, by the XDG conventions. Throws `std::runtime_error` for a user with no home.
SaveFolders user_save_folders(const std::string& application,
                              const Environment& variable = environment_variable);

}  // namespace platform
