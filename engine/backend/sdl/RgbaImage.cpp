/*
 * Converts between PNG files and tightly packed RGBA pictures. ReadPng decodes through SDL_image,
 * converts whatever format the file had to RGBA32 and copies the rows out. WritePng goes the other
 * way: it wraps the pixels in a surface, encodes them into a string through a custom SDL stream,
 * and passes the complete bytes to FileWriter. Both leave a message in the error string on
 * failure.
 */
#include "engine/backend/sdl/RgbaImage.h"

#include <cstring>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/io/FileWriter.h"

namespace Engine {

bool ReadPng(const std::filesystem::path& file, RgbaImage& out, std::string& error) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) {
        error = "cannot read " + file.string() + ": " + IMG_GetError();
        return false;
    }
    // The file may be paletted, greyscale or without alpha; after the conversion each pixel is
    // four bytes in red, green, blue, alpha order. The result is a new surface, so the loaded one
    // is released whether or not the conversion worked.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        error = "cannot convert " + file.string() + ": " + SDL_GetError();
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h) * 4);
    SDL_LockSurface(rgba);
    // The surface's pitch may include padding that the output does not have, so each row is copied
    // separately: width * 4 bytes from y * pitch to y * width * 4.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(
            out.pixels.data() + static_cast<size_t>(y) * rgba->w * 4,
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
            static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}

namespace {

// An SDL stream that appends to a byte string, so a PNG is encoded whole in memory before
// anything of it reaches a file.
SDL_RWops* OpenMemoryWriter(std::string& bytes) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        return nullptr;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream borrows the string without owning it, so the string has to outlive the stream.
    rw->hidden.unknown.data1 = &bytes;
    rw->size = [](SDL_RWops* self) -> Sint64 {
        return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
    };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        // Only telling the end is needed: everything is appended.
        const auto size =
            static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
        // A query for the current or end position gives the byte count, as both are the same place
        // in an append-only stream. With 100 bytes written, offset 0 from RW_SEEK_CUR returns 100;
        // an actual move returns -1.
        return (whence == RW_SEEK_END || whence == RW_SEEK_CUR) && offset == 0 ? size : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        static_cast<std::string*>(self->hidden.unknown.data1)
            ->append(static_cast<const char*>(data), size * count);
        // SDL expects the number of whole objects written, not bytes: size 4 and count 10 append
        // 40 bytes and return 10.
        return count;
    };
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

}  // namespace

bool WritePng(const std::filesystem::path& file, const RgbaImage& image, std::string& error) {
    if (image.Empty()) {
        error = "no picture to write to " + file.string();
        return false;
    }
    // The surface uses the image's own pixel buffer without copying it, hence the const_cast and
    // the row length of width * 4. The surface is only read by the encoder, and freeing it leaves
    // the buffer alone.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.pixels.data()),
                                                        image.width, image.height, 32,
                                                        image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        error = std::string("cannot wrap the picture: ") + SDL_GetError();
        return false;
    }
    std::string png;
    SDL_RWops* out = OpenMemoryWriter(png);
    // The final argument 1 makes SDL_image close the stream, which frees it through the close
    // callback above. If no stream could be allocated, the short circuit skips the encoder.
    const bool encoded = out && IMG_SavePNG_RW(s, out, 1) == 0;
    SDL_FreeSurface(s);
    if (!encoded) {
        error = "cannot encode the picture for " + file.string() + ": " + IMG_GetError();
        return false;
    }
    // A full disk or a failed close is an error, never a short or empty picture left behind.
    return FileWriter::Replace(file, png, error);
}

}  // namespace Engine
