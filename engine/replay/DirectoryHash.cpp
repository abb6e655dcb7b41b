/*
 * Lists the regular files under a directory, sorts their relative paths, then feeds each path and
 * its bytes to one StateHasher. A failure to list, open or read gives an empty string with the
 * reason in `error`.
 */
#include "engine/replay/DirectoryHash.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/replay/StateHasher.h"

namespace Engine {

namespace fs = std::filesystem;

std::string HashDirectory(const fs::path& dir, std::string& error) {
    std::error_code ec;
    std::vector<std::string> files;
    for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec)) {
            files.push_back(it->path().lexically_relative(dir).generic_string());
        }
    }
    if (ec) {
        error = "cannot list " + dir.string() + ": " + ec.message();
        return {};
    }
    // The order of directory iteration is unspecified, so without sorting, equal directories could
    // hash differently.
    std::sort(files.begin(), files.end());
    StateHasher hasher;
    std::vector<char> buffer(1 << 16);
    for (const std::string& name : files) {
        std::ifstream in(dir / name, std::ios::binary);
        if (!in) {
            error = "cannot read " + (dir / name).string();
            return {};
        }
        hasher.Text(name);
        while (in) {
            in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
            // The last read usually comes up short and sets the fail bit, but gcount still counts
            // its bytes.
            hasher.Bytes(buffer.data(), static_cast<size_t>(in.gcount()));
        }
        if (in.bad()) {
            error = "cannot read " + (dir / name).string();
            return {};
        }
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hasher.Value()));
    return hex;
}

}  // namespace Engine
