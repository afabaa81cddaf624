/*
 * Checks how the language and the save folders are worked out from environment variables. The
 * variables come from a map through a lookup function, so the real environment plays no part, and
 * the documents cases write their settings file into a temporary home.
 */
#include "platform/desktop/environment.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "support/temporary_home.h"

namespace platform {
namespace {

using Variables = std::map<std::string, std::string>;

Environment environment_of(Variables variables) {
    // Looking up a missing name inserts an empty string, which is why the lambda is mutable. An
    // unset variable therefore reads the same as an empty one.
    return [variables](const char* name) mutable { return variables[name]; };
}

TEST(Environment, LanguageComesFromTheFirstLocaleVariableThatIsSet) {
    // LANGUAGE beats LC_ALL, which beats LC_MESSAGES, which beats LANG; from a list such as es:ru
    // the first entry counts. The code is compared whole, so rue is not taken for ru and falls
    // back to en.
    const std::pair<Variables, std::string> cases[] = {
        {{}, "en"},
        {{{"LANG", "ru_RU.UTF-8"}}, "ru"},
        {{{"LANG", "ru_RU"}, {"LC_MESSAGES", "es"}}, "es"},
        {{{"LC_MESSAGES", "es"}, {"LC_ALL", "C.UTF-8"}}, "en"},
        {{{"LC_ALL", "ru_RU"}, {"LANGUAGE", "es:ru"}}, "es"},
        {{{"LANG", "rue_SK"}}, "en"},
    };
    for (const auto& [variables, language] : cases) {
        EXPECT_EQ(system_language(environment_of(variables)), language) << testing::PrintToString(variables);
    }
}

TEST(Environment, StoreLiesInTheDataHome) {
    const auto store = [](Variables variables) {
        return user_save_folders("game", environment_of(variables)).store;
    };
    EXPECT_EQ(store({{"HOME", "/h"}}), "/h/.local/share/game");
    EXPECT_EQ(store({{"HOME", "/h"}, {"XDG_DATA_HOME", "/data"}}), "/data/game");
    EXPECT_EQ(store({{"HOME", "/h"}, {"XDG_DATA_HOME", "relative"}}), "/h/.local/share/game");
    EXPECT_THROW(store({}), std::runtime_error);
}

TEST(Environment, DocumentsAreTheUsersOwnOnlyWhenTheyExist) {
    const TemporaryHome home;
    const auto documents_named = [&](const std::string& setting) {
        // Opening the stream empties the file, and the temporary closes it at the end of the
        // statement, so the settings are on disk before they are read.
        std::ofstream(home.path() / ".config/user-dirs.dirs")
            << "# Mine\nXDG_DOCUMENTS_DIR=" << setting << '\n';
        return user_save_folders("game", environment_of({{"HOME", home.path()}})).documents;
    };
    const auto fallback = home.path() / ".local/share/game/documents";
    // Has to exist before the first call, or the stream above could not create its file.
    create_directory(home.path() / ".config");
    create_directory(home.path() / "Mis documentos");

    EXPECT_EQ(documents_named(R"("$HOME/Mis documentos")"), home.path() / "Mis documentos");
    EXPECT_EQ(documents_named('"' + home.path().string() + "/.config\""), home.path() / ".config");
    EXPECT_EQ(documents_named(R"("$HOME/Missing")"), fallback);
    // The home folder itself does not count as a documents folder, although it exists.
    EXPECT_EQ(documents_named(R"("$HOME/")"), fallback);
}

}  // namespace
}  // namespace platform
