#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "Uni_core/display_types.h"
#include "platform/embedded_files.h"
#include "platform/restartable.h"

/// The catalogue: every picture of assets/images, by name, at design size.
struct only_png_files {
    /// Empty when the catalogue has no such entry.
    static platform::Bytes get_png_class(std::string_view name);
};

/// Pictures by name.
using PictureTable = std::map<std::string, std::shared_ptr<const Picture>, std::less<>>;

/// Pictures made in code, which answer for names that the catalogue lacks.
struct bitmap_blocks {
    static void generate_all_bitmap_data();
    static const Picture* get_bmp_class(std::string_view name);

private:
    static inline PictureTable generated;
    static inline const platform::Restartable restartable{generated};
};

/// The image cache: each picture is scaled to the screen once, then shared by all who show it.
struct Assets {
    /// Null for a name without a picture, which is not an error.
    static const Picture* get_bitmap_data(std::string_view name);
    /// A new bitmap over the shared picture.
    static std::shared_ptr<Bitmap> get_bitmap(std::string_view name);

    /// The names asked for in vain, so that a test can catch a misspelt one.
    static inline std::set<std::string> names_without_picture;

private:
    static inline PictureTable cache;
    static inline const platform::Restartable restartable{names_without_picture, cache};
};
