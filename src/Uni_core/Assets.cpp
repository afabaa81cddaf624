/*
 * Finds pictures by name and scales them to the screen. A request goes to the cache, then to the
 * embedded images, then to the pictures generated in code; a name found nowhere is recorded and
 * yields null. Scaled pictures are cached under their plain name, whichever variant they came
 * from.
 */
#include "Uni_core/Assets.h"

#include <algorithm>
#include <array>

#include "platform/graphics/png.h"
#include "platform/numbers.h"
#include "shell/Main_state.h"
#include "shell/q.h"

namespace {

/// A catalogue image and the design units that one of its pixels covers.
struct Source {
    // Empty when there is no such image.
    platform::Bytes png;
    double units_per_pixel = 1;
};

/// The finest variant of a picture that the screen can use.
Source best_source(const std::string& name, platform::Bytes base) {
    struct Variant {
        std::string_view suffix;
        double units_per_pixel;
    };
    static constexpr std::array variants{Variant{"x20", 0.5}, Variant{"x15", 2.0 / 3}};

    for (const auto& [suffix, units_per_pixel] : variants) {
        // Compares as text: with "x15" as the screen's class, "x20" is skipped and "x15" is tried.
        if (suffix > q::sc_image) continue;
        const platform::Bytes png = only_png_files::get_png_class(name + std::string(suffix));
        if (!png.empty()) return {png, units_per_pixel};
    }
    return {base};
}

std::shared_ptr<const Picture> scaled_to_screen(const std::string& name, const Source& source) {
    const auto on_screen = [&](int pixels) {
        // A 100-pixel "x20" image covers 50 design units, which at a scale of 0.5 fill 100 screen
        // pixels. The minimum of 1 keeps tiny images from vanishing.
        return std::max(platform::to_int(pixels * source.units_per_pixel / Main_state::scale), 1);
    };
    const auto [width, height] = platform::png_size(source.png);
    return std::make_shared<Picture>(name, source.png, on_screen(width), on_screen(height));
}

}  // namespace

platform::Bytes only_png_files::get_png_class(std::string_view name) {
    return platform::embedded_file("images/" + std::string(name) + ".png");
}

void bitmap_blocks::generate_all_bitmap_data() {
    generated.emplace("fon3_4", std::make_shared<Picture>("fon3_4", platform::Image(1, 1, 0xFF00BFA5)));
}

const Picture* bitmap_blocks::get_bmp_class(std::string_view name) {
    const auto found = generated.find(name);
    return found != generated.end() ? found->second.get() : nullptr;
}

const Picture* Assets::get_bitmap_data(std::string_view name) {
    if (const auto cached = cache.find(name); cached != cache.end()) return cached->second.get();
    const platform::Bytes base = only_png_files::get_png_class(name);
    const std::string key(name);
    // A picture needs its base image: variants are not looked for without one.
    if (base.empty()) {
        const Picture* generated = bitmap_blocks::get_bmp_class(name);
        if (generated == nullptr) names_without_picture.insert(key);
        return generated;
    }
    // The cache keeps ownership, so callers get a plain pointer that must not be deleted.
    return cache.emplace(key, scaled_to_screen(key, best_source(key, base))).first->second.get();
}

std::shared_ptr<Bitmap> Assets::get_bitmap(std::string_view name) {
    return std::make_shared<Bitmap>(get_bitmap_data(name));
}
