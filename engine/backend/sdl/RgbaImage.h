#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace Engine {

// A picture in memory: rows from the top, four bytes (red, green, blue, alpha) per pixel.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;

    bool Empty() const { return width <= 0 || height <= 0; }
    // A pixel; a place outside the picture is transparent black rather than a read past the
    // buffer (a probe just off the edge would otherwise see a neighbouring row).
    glm::u8vec4 At(int x, int y) const {
        if (x < 0 || y < 0 || x >= width || y >= height ||
            pixels.size() < static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
            return {0, 0, 0, 0};
        }
        const size_t i =
            (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]};
    }
};

// PNG files through SDL_image. Each returns false with the reason, naming the file.
bool ReadPng(const std::filesystem::path& file, RgbaImage& out, std::string& error);
bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error);

}  // namespace Engine
