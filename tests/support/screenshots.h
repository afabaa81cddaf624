#pragma once

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/display/stage.h"
#include "platform/graphics/painter.h"
#include "platform/graphics/png.h"

/// Paints the stage into NAME.png, when the environment variable GLIMMERDEEP_SHOTS names a folder for it.
inline void leave_screenshot(platform::Stage& stage, const std::string& name) {
    const char* folder = std::getenv("GLIMMERDEEP_SHOTS");
    if (folder == nullptr) return;
    std::filesystem::create_directories(folder);
    const platform::Image image = platform::paint(stage.draw_list(), stage.screen.width, stage.screen.height);
    EXPECT_TRUE(platform::write_png(image, std::filesystem::path(folder) / (name + ".png")));
}
