/*
 * Checks the pixel routines against results that can be worked out by hand: resampling, finding
 * the solid part of a picture, blending, and writing and reading PNG. The images are small and
 * built in code, and colours are compared as whole pixels or by their lowest byte.
 */
#include "platform/graphics/image.h"

#include <gmock/gmock.h>

#include <fstream>

#include "platform/graphics/blend.h"
#include "platform/graphics/png.h"
#include "support/temporary_home.h"

namespace platform {
namespace {

using testing::Each;

/// `left` in the left half, `right` in the other.
Image halves(int width, int height, Pixel left, Pixel right) {
    // Filled with the right colour first and then overwritten on the left. With an odd width the
    // middle column stays right: 5 gives 2 and 3.
    Image image(width, height, right);
    for (int y = 0; y < height; ++y) std::fill_n(image.row(y), width / 2, left);
    return image;
}

TEST(Resample, KeepsFlatColoursAndToleratesEmptyImages) {
    for (const auto& [width, height] : {std::pair{1, 1}, {7, 5}, {3, 40}, {100, 2}}) {
        EXPECT_EQ(resample(Image(7, 5, 0xFF123456), width, height), Image(width, height, 0xFF123456));
        // An empty source gives a blank picture of the size asked for, not an empty one.
        EXPECT_EQ(resample(Image(), width, height), Image(width, height));
    }
    EXPECT_TRUE(resample(Image(7, 5), 0, 3).cells.empty());
}

TEST(Resample, SmoothsAnEdgeInPlaceWithoutHalos) {
    for (const int width : {10, 32, 50}) {
        const Image scaled = resample(halves(20, 3, 0xFF404040, 0xFFC0C0C0), width, 5);
        const std::vector<Pixel> row(scaled.row(2), scaled.row(3));
        // Rising values from end to end rule out overshoot beside the edge. Grey pixels can be
        // compared whole, as their channels are equal.
        EXPECT_TRUE(std::ranges::is_sorted(row));
        EXPECT_EQ(row.front(), 0xFF404040);
        EXPECT_EQ(row.back(), 0xFFC0C0C0);
        const int before = row[width / 2 - 1] & 0xFF;
        const int after = row[width / 2] & 0xFF;
        EXPECT_GT(before, 0x40);
        // The two pixels beside the middle must lie equally far from both greys, otherwise the
        // edge has shifted.
        EXPECT_NEAR(before + after, 0x40 + 0xC0, 1);
    }
}

TEST(Resample, AveragesFineDetailWhenShrinking) {
    Image stripes(64, 1);
    for (int x = 0; x < stripes.width; ++x) stripes.cells[x] = opaque(x % 2 * 0xFF);
    // About nine stripes of 0 and 255 go into one pixel, so it must come near their mean; picking
    // a single stripe would give 0 or 255.
    EXPECT_NEAR(resample(stripes, 7, 1).cells[3] & 0xFF, 128, 3);
}

TEST(SolidArea, LeavesOutCornersAndHoles) {
    Image panel(20, 10, opaque(0));
    EXPECT_EQ(solid_area(panel), (PixelRect{0, 0, 20, 10}));
    // An alpha of 0xFE is one short of opaque and already not solid. The four corners cost the
    // outer columns, leaving 18 of 20.
    panel.row(0)[0] = panel.row(0)[19] = panel.row(9)[0] = panel.row(9)[19] = 0xFE000000;
    EXPECT_EQ(solid_area(panel), (PixelRect{1, 0, 18, 10}));
    panel.row(5)[10] = 0;
    EXPECT_TRUE(solid_area(panel).empty());
}

TEST(Blend, RoundsToNearestAlongTheWholeRow) {
    for (unsigned alpha = 0; alpha <= full_alpha; ++alpha) {
        // Adding 127 before dividing by 255 rounds to nearest. For alpha 128 red is 25727 / 255 =
        // 100 and blue is 9906 / 255 = 38.
        const Pixel expected = opaque((200 * alpha + 127) / 255 << 16 | (77 * (255 - alpha) + 127) / 255);
        // Eleven is odd, so pixels are left over if a row is handled in even groups.
        const std::vector<Pixel> red(11, opaque(200 << 16));
        std::vector<Pixel> by_row(11, opaque(77));
        std::vector<Pixel> by_color = by_row;
        blend_row(by_row.data(), 11, red.data(), alpha);
        blend_color(by_color.data(), 11, faded(red[0], alpha));
        ASSERT_THAT(by_row, Each(expected)) << alpha;
        ASSERT_THAT(by_color, Each(expected)) << alpha;
    }
}

TEST(Png, ReadsWhatItWroteAndReportsFailure) {
    const TemporaryHome home;
    const Image image = halves(5, 3, 0xFF102030, 0xFFF0E0D0);
    ASSERT_TRUE(write_png(image, home.path() / "shot.png"));
    std::ifstream file(home.path() / "shot.png", std::ios::binary);
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});

    EXPECT_EQ(decode_png(bytes), image);
    // The signature and the header chunk of a PNG take 33 bytes, so 30 end inside the header. The
    // result is an empty image, not an exception.
    EXPECT_EQ(decode_png(Bytes(bytes).first(30)), Image());
    // A missing folder is not created; the failure comes back as false.
    EXPECT_FALSE(write_png(image, home.path() / "missing" / "shot.png"));
}

}  // namespace
}  // namespace platform
