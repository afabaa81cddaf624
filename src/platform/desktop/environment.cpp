/*
 * Works out the user's language and save folders from environment variables, which are read
 * through a function so that a caller can supply its own. The store lies in the data folder; the
 * documents folder comes from the user-dirs.dirs settings, with a folder inside the store as the
 * fallback.
 */
#include "platform/desktop/environment.h"

#include <cstdlib>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

using std::filesystem::path;

/// The folder that an XDG variable names, or its usual place under the home. Empty with neither.
path base_folder(const Environment& variable, const char* name, const path& usual) {
    // An unset variable gives an empty path, which is not absolute, so it is passed over just like
    // a relative one.
    if (path named = variable(name); named.is_absolute()) return named;
    const path home = variable("HOME");
    return home.empty() ? path{} : home / usual;
}

/// Empty when the user has switched the folder off, which is done by naming the home itself.
path documents_folder(const Environment& variable) {
    constexpr std::string_view key = "XDG_DOCUMENTS_DIR=";
    constexpr std::string_view in_home = "$HOME/";
    std::string folder = "$HOME/Documents";
    std::ifstream settings(base_folder(variable, "XDG_CONFIG_HOME", ".config") / "user-dirs.dirs");
    for (std::string line; std::getline(settings, line);) {
        // Strips the quotes around the value. A later matching line replaces an earlier one, and
        // without a file or a match the default stays.
        if (line.starts_with(key)) std::istringstream(line.substr(key.size())) >> std::quoted(folder);
    }
    if (folder.starts_with('/')) return folder;
    if (folder == in_home || !folder.starts_with(in_home)) return {};
    return path(variable("HOME")) / folder.substr(in_home.size());
}

}  // namespace

std::string environment_variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string system_language(const Environment& variable) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = variable(name);
        if (locale.empty()) continue;
        // The first variable that is set decides: "de_DE.UTF-8" gives "de", while "C.UTF-8" gives
        // "C", which is not two letters and so becomes "en".
        const std::string code = locale.substr(0, locale.find_first_of("_-.@:"));
        return code.size() == 2 ? code : "en";
    }
    return "en";
}

SaveFolders user_save_folders(const std::string& application, const Environment& variable) {
    const path data = base_folder(variable, "XDG_DATA_HOME", ".local/share");
    if (data.empty()) throw std::runtime_error("no folder for saves: set HOME or use --home DIR");
    const path store = data / application;
    const path documents = documents_folder(variable);
    std::error_code ignored;
    // An empty or missing documents folder is not a directory; the error code keeps a failed
    // lookup from throwing.
    return {store, is_directory(documents, ignored) ? documents : store / "documents"};
}

}  // namespace platform
