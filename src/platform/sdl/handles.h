#pragma once

#include <SDL.h>

#include <memory>

#include "platform/embedded_files.h"
#include "platform/graphics/image.h"

namespace platform::sdl {

template <typename Object, void (*release)(Object*)>
struct Releaser {
    void operator()(Object* object) const { release(object); }
};

/// Owns an SDL object, which `release` frees.
template <typename Object, void (*release)(Object*)>
using Handle = std::unique_ptr<Object, Releaser<Object, release>>;

using Surface = Handle<SDL_Surface, SDL_FreeSurface>;

/// A stream for an SDL loader to read and close.
inline SDL_RWops* stream_of(Bytes bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// A surface that shares an image's pixels, for SDL to read. The usual format ignores their alpha.
inline Surface surface_over(const Image& image, SDL_PixelFormatEnum format = SDL_PIXELFORMAT_RGB888) {
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(image.cells.data()), image.width,
                                                      image.height, 32, image.width * 4, format));
}

}  // namespace platform::sdl
