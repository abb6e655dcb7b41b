/*
 * Ties a uniquely named temporary directory to an object's lifetime, with path_ left empty as the
 * mark that none was made.
 */
#include "engine/io/ScratchDirectory.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace Engine {

ScratchDirectory::ScratchDirectory() {
    std::error_code ec;
    std::filesystem::path base = std::filesystem::temp_directory_path(ec);
    if (ec) {
        base = "/tmp";
    }
    // mkdtemp writes the unique name over the six X's in place, so the string must be modifiable.
    std::string pattern = (base / "lanehold-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        error_ = "cannot make a temporary data directory under " + base.string() + ": " +
                 std::strerror(errno);
        return;
    }
    path_ = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    if (!path_.empty()) {
        std::error_code ec;
        // The error_code overload reports failure without throwing, as a destructor must not
        // throw.
        std::filesystem::remove_all(path_, ec);
    }
}

}  // namespace Engine
