/*
 * Turns an asset address into a real path inside the asset folder, and reads a picture's size from
 * its PNG header without decoding it. Resolve refuses bad addresses by their text first, then
 * follows links and compares the result with the folder. PictureSize opens a file only after
 * Resolve has accepted the address, and each failure comes back as an empty optional.
 */
#include "engine/io/AssetLoader.h"

#include <array>
#include <cstdint>
#include <fstream>

#include "engine/io/DataPaths.h"

namespace Engine {

namespace {

// Compares whole path parts, so /data/assets2/a.png is not inside /data/assets although the text
// begins the same. The root itself counts as inside. Both paths must already have their links
// resolved.
bool IsInside(const std::filesystem::path& path, const std::filesystem::path& root) {
    auto p = path.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++p) {
        if (r->empty()) {
            continue;  // a trailing separator
        }
        if (p == path.end() || *p != *r) {
            return false;
        }
    }
    return true;
}

uint32_t BigEndian(const unsigned char* bytes) {
    // Widened before shifting, since a top byte of 0x80 or more would not fit a signed int. The
    // bytes 0, 0, 1, 0 give 256.
    return (uint32_t{bytes[0]} << 24) | (uint32_t{bytes[1]} << 16) | (uint32_t{bytes[2]} << 8) |
           uint32_t{bytes[3]};
}

// The pixel size of a PNG file, from its header; none for anything else.
std::optional<glm::ivec2> PngSize(const std::filesystem::path& file) {
    constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P',  'N',  'G',
                                                         '\r', '\n', 0x1A, '\n'};
    // Signature (8), chunk length (4), chunk type (4), width (4) and height (4) make 24 bytes; a
    // shorter file fails the read.
    std::array<unsigned char, 24> header{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) {
        return std::nullopt;
    }
    for (size_t i = 0; i < kSignature.size(); ++i) {
        if (header[i] != kSignature[i]) {
            return std::nullopt;
        }
    }
    if (header[12] != 'I' || header[13] != 'H' || header[14] != 'D' || header[15] != 'R') {
        return std::nullopt;
    }
    const uint32_t width = BigEndian(&header[16]);
    const uint32_t height = BigEndian(&header[20]);
    // The upper bound keeps the casts to int below from overflowing.
    if (width == 0 || height == 0 || width > INT32_MAX || height > INT32_MAX) {
        return std::nullopt;
    }
    return glm::ivec2(static_cast<int>(width), static_cast<int>(height));
}

}  // namespace

std::optional<std::filesystem::path> AssetLoader::Resolve(std::string_view address) {
    if (address.empty() || address.find('\0') != std::string_view::npos ||
        address.find('\\') != std::string_view::npos) {
        return std::nullopt;
    }
    const std::filesystem::path relative{std::string(address)};
    if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
        return std::nullopt;
    }
    for (const auto& part : relative) {
        // Tested part by part, so "a..b.png" passes while "icons/../a.png" is refused even though
        // it would stay inside.
        if (part == "..") {
            return std::nullopt;
        }
    }
    // Links inside the folder may still lead out of it: compare the real places.
    std::error_code ec;
    const std::filesystem::path root = std::filesystem::weakly_canonical(DataPaths::AssetDir(), ec);
    if (ec) {
        return std::nullopt;
    }
    // weakly_canonical accepts a path whose end does not exist, so a returned path is no proof
    // that there is a file.
    const std::filesystem::path file = std::filesystem::weakly_canonical(root / relative, ec);
    if (ec || !IsInside(file, root)) {
        return std::nullopt;
    }
    return file;
}

std::optional<glm::ivec2> AssetLoader::PictureSize(std::string_view address) {
    const std::optional<std::filesystem::path> file = Resolve(address);
    if (!file) {
        return std::nullopt;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*file, ec)) {
        return std::nullopt;
    }
    return PngSize(*file);
}

}  // namespace Engine
