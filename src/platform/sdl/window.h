#pragma once

#include <string>

#include "platform/graphics/painter.h"
#include "platform/graphics/png.h"

struct SDL_Window;

namespace platform {

struct WindowSetup {
    std::string title;
    ImageSize size;
    bool shrinks_to_fit = false;  ///< On a smaller display it keeps its shape and loses size.
    bool fullscreen = false;      ///< Takes the display's size instead.
    Bytes icon_png;
};

/// The one window. It is painted in software, and only the parts that changed go to the display.
class Window {
public:
    /// Throws `std::runtime_error` when there is no display.
    explicit Window(const WindowSetup& setup);

    /// As it was opened.
    ImageSize size() const { return size_; }

    void show(const DrawList& list);
    /// Makes the next `show` paint and present everything.
    void invalidate() { painter_.invalidate(); }

private:
    /// Keeps SDL's video running.
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video_;
    ImageSize size_;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window_;
    Painter painter_;
    Image go_between_;  ///< Painted instead of the window when the display's pixel format is not ours.
};

}  // namespace platform
