/*
 * Opens the window and presents the game in it through SDL's software surface. `Video` chooses a
 * driver and starts SDL before the display is measured and the window made. `show` lets the
 * painter draw a list into the window's surface, or into `go_between_` when the pixel format
 * differs, and then sends the rectangles that the painter reports. Since unchanged parts are not
 * painted again, the target's old contents must be kept or `invalidate` called.
 */
#include "platform/sdl/window.h"

#include <stdexcept>

#include "platform/desktop/environment.h"
#include "platform/graphics/blend.h"
#include "platform/numbers.h"
#include "platform/sdl/handles.h"

namespace platform {
namespace {

constexpr int title_bar_room = 40;
constexpr int icon_size = 128;

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Left to itself, SDL would answer a missing display with a window that nobody can see.
void choose_video_driver() {
    // A driver that the user chose is left alone, even without a display, so that special drivers
    // can still be used.
    if (!environment_variable("SDL_VIDEODRIVER").empty()) return;
    const bool has_x11 = !environment_variable("DISPLAY").empty();
    const bool has_wayland = !environment_variable("WAYLAND_DISPLAY").empty();
    if (!has_x11 && !has_wayland) {
        throw std::runtime_error("cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, !has_wayland ? "x11" : has_x11 ? "x11,wayland" : "wayland");
}

ImageSize size_for(const WindowSetup& setup) {
    SDL_Rect display;
    if (setup.fullscreen && SDL_GetDisplayBounds(0, &display) == 0) return {display.w, display.h};
    if (!setup.shrinks_to_fit || SDL_GetDisplayUsableBounds(0, &display) != 0) return setup.size;
    // A 1280 by 960 window on a usable area of 1366 by 728 has 688 left for its height. The fit is
    // then 0.717 and the window 917 by 688. The 1.0 keeps a small window from being enlarged.
    const double fit = std::min(
        {1.0, 1.0 * display.w / setup.size.width, 1.0 * (display.h - title_bar_room) / setup.size.height});
    return {round_to_int(setup.size.width * fit), round_to_int(setup.size.height * fit)};
}

Pixel unpremultiplied(Pixel pixel) {
    const unsigned alpha = alpha_of(pixel);
    // Avoids a division by zero; no colour is left to recover here.
    if (alpha == 0) return 0;
    const auto channel = [&](int shift) { return (pixel >> shift & 0xFF) * full_alpha / alpha << shift; };
    return alpha << 24 | channel(16) | channel(8) | channel(0);
}

// The decoded picture has its colours multiplied by alpha, which suits `resample`, but SDL expects
// them straight in an icon. A 200 by 100 picture becomes 128 by 64.
void set_icon(SDL_Window* window, Bytes png) {
    const Image picture = decode_png(png);
    // Also keeps `longer_side` from being zero below.
    if (picture.cells.empty()) return;
    const int longer_side = std::max(picture.width, picture.height);
    Image icon =
        resample(picture, picture.width * icon_size / longer_side, picture.height * icon_size / longer_side);
    for (Pixel& pixel : icon.cells) pixel = unpremultiplied(pixel);
    SDL_SetWindowIcon(window, sdl::surface_over(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

bool has_our_format(const SDL_Surface& surface) {
    return surface.format->format == SDL_PIXELFORMAT_RGB888 ||
           surface.format->format == SDL_PIXELFORMAT_ARGB8888;
}

Canvas canvas_of(const SDL_Surface& surface) {
    // The canvas counts its stride in pixels, SDL in bytes.
    return {static_cast<Pixel*>(surface.pixels), surface.w, surface.h, surface.pitch / int{sizeof(Pixel)}};
}

}  // namespace

Window::Video::Video() {
    // The driver and the hints must be settled before `SDL_Init` reads them. The framebuffer hint
    // waits until the driver is known, but still comes before the first window surface.
    choose_video_driver();
    // The game stays open all day beside other programs, so it claims nothing that a game usually does.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The first finger acts as the mouse; further ones are ignored.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
    if (SDL_Init(SDL_INIT_VIDEO) != 0) fail("cannot open the display");

    // X11 takes our pixels through shared memory. Sending them through OpenGL instead gains nothing with a
    // GPU and burns several cores without one. The other drivers have no such way.
    if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11") {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
    SDL_StopTextInput();
}

Window::Video::~Video() {
    SDL_Quit();
}

// The member order matters: `video_` is up before `size_for` asks about displays, and it outlasts
// `window_`.
Window::Window(const WindowSetup& setup)
    : size_(size_for(setup)),
      window_(
          SDL_CreateWindow(setup.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size_.width,
                           size_.height, setup.fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0),
          SDL_DestroyWindow) {
    if (!window_) fail("cannot open a window");
    // Asked for here so that a failure comes up at the start, since `show` only skips the frame.
    if (SDL_GetWindowSurface(window_.get()) == nullptr) fail("cannot draw in the window");
    set_icon(window_.get(), setup.icon_png);
}

void Window::show(const DrawList& list) {
    // Fetched for each frame, because a resize makes the old surface invalid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_.get());
    if (surface == nullptr) return;
    const bool is_direct = has_our_format(*surface);
    if (!is_direct && (go_between_.width != surface->w || go_between_.height != surface->h)) {
        go_between_ = Image(surface->w, surface->h);
        // The new image is blank, so painting only the changes would leave gaps.
        invalidate();
    }

    std::vector<SDL_Rect> changed;
    for (const PixelRect& area :
         painter_.paint(list, is_direct ? canvas_of(*surface) : Canvas::of(go_between_))) {
        SDL_Rect& rect = changed.emplace_back(SDL_Rect{area.x, area.y, area.width, area.height});
        // The same rectangle serves as source and target, since both have the same size. The
        // source format has no alpha, so pixels are copied and not blended.
        if (!is_direct) SDL_BlitSurface(sdl::surface_over(go_between_).get(), &rect, surface, &rect);
    }
    if (!changed.empty()) {
        SDL_UpdateWindowSurfaceRects(window_.get(), changed.data(), static_cast<int>(changed.size()));
    }
}

}  // namespace platform
