#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <glm/glm.hpp>

#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/backend/sdl/RgbaImage.h"
#include "engine/core/World.h"

// The world drawn at 540 x 960 as the window shows it; kept as `name` in LANEHOLD_PICTURE_DIR
// when that is set, to be looked at.
inline Engine::RgbaImage ScreenPicture(Engine::World& world, const char* name) {
    std::string error;
    auto renderer = Engine::OffscreenRenderer::Create(540, 960, {}, error);
    EXPECT_NE(renderer, nullptr) << error;
    Engine::RgbaImage picture;
    if (!renderer) {
        return picture;
    }
    renderer->Render(world);
    renderer->ReadPixels(picture);
    if (const char* dir = std::getenv("LANEHOLD_PICTURE_DIR")) {
        EXPECT_TRUE(renderer->SavePng(std::filesystem::path(dir) / name, error)) << error;
    }
    return picture;
}

// Pixels of the box [x0, x1) x [y0, y1) within 24 of `color` on every channel.
inline int PixelsNear(const Engine::RgbaImage& p, int x0, int y0, int x1, int y1,
                      glm::ivec3 color) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const glm::ivec3 d = glm::abs(glm::ivec3(p.At(x, y)) - color);
            n += (d.r < 24 && d.g < 24 && d.b < 24) ? 1 : 0;
        }
    }
    return n;
}
