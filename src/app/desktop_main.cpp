/*
 * Turns the command line into Options, then prints the help, prints the version or plays. play()
 * gathers window, language, save folders and advert caption into a Desktop, puts Main on a Stage
 * of the resulting size, runs it and saves at the end. Bad usage ends with exit code 2, another
 * standard exception with EXIT_FAILURE.
 */
#include <cstdlib>
#include <iostream>

#include "app/Main.h"
#include "platform/command_line.h"
#include "platform/desktop/environment.h"
#include "platform/sdl/desktop.h"
#include "shell/build_settings.h"

namespace {

// Also names the folder for saves inside the user's data folder, so with another name the game
// would not find existing saves.
constexpr std::string_view program = "glimmerdeep";
constexpr platform::ImageSize usual_size{1280, 768};
constexpr int usage_exit_code = 2;

constexpr std::string_view help = R"(Usage: glimmerdeep [options]
An idle mining game.

  --size WxH    the window's size in pixels (1280x768, or less on a small display)
  --fullscreen  fill the display, whatever --size says
  --home DIR    keep the saves in DIR/store and DIR/documents
  --help        show this text
  --version     show the version
)";

// Without a size the window takes the usual one and may shrink to fit; a size that was given is
// not shrunk.
struct Options {
    std::optional<platform::ImageSize> size;
    std::optional<std::filesystem::path> home;
    bool fullscreen = false;
    bool help = false;
    bool version = false;
};

Options options_from(std::span<char* const> arguments) {
    Options options;
    platform::parse_options(
        arguments,
        {{"--size", [&](std::string_view size) { options.size = platform::parse_screen_size(size); }},
         {"--home", [&](std::string_view home) { options.home = home; }},
         {.name = "--fullscreen", .flag = &options.fullscreen},
         {.name = "--help", .flag = &options.help},
         {.name = "--version", .flag = &options.version}});
    // An empty argument is accepted as a value by parse_options(), so it arrives here as a path
    // that is set but empty.
    if (options.home && options.home->empty()) throw platform::UsageError("option '--home' needs a folder");
    return options;
}

std::string advert_caption(std::string_view language) {
    if (language == "ru") return "Реклама";
    return language == "es" ? "Publicidad" : "Advertisement";
}

void play(const Options& options) {
    const std::string language = platform::system_language();
    platform::Desktop desktop({
        .window = {.title = "Glimmerdeep",
                   .size = options.size.value_or(usual_size),
                   .shrinks_to_fit = !options.size,
                   .fullscreen = options.fullscreen,
                   .icon_png = platform::embedded_file("images/logo.png")},
        .language = language,
        .folders = options.home ? platform::SaveFolders::under(*options.home)
                                : platform::user_save_folders(std::string(program)),
        .advert_caption = advert_caption(language),
    });
    // Asks the desktop for the size, since the window may have shrunk or fill the display.
    platform::Stage stage(desktop.screen_size().width, desktop.screen_size().height);
    Main& shell = stage.add<Main>();
    desktop.run(stage);
    // Keeps the play since the last autosave, while the stage and the desktop still exist.
    shell.quit();
}

}  // namespace

int main(int argc, char* argv[]) {
    try {
        const Options options = options_from({argv + 1, argv + argc});
        // Help wins when both flags are given. An unknown option has already thrown by now, even
        // beside --help.
        if (options.help) {
            std::cout << help;
        } else if (options.version) {
            std::cout << program << ' ' << build_settings::version << '\n';
        } else {
            play(options);
        }
        return EXIT_SUCCESS;
    } catch (const platform::UsageError& error) {
        // UsageError is itself a std::exception, so its handler has to come before the general
        // one.
        std::cerr << program << ": " << error.what() << " (try --help)\n";
        return usage_exit_code;
    } catch (const std::exception& error) {
        std::cerr << program << ": " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
