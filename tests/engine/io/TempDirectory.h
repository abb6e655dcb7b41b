/*
 * Gives a test its own uniquely named directory for as long as the object lives, and deletes it
 * with its contents in the destructor.
 */
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

namespace Engine::Testing {

// A fresh directory under the test temporary directory, removed with everything in it.
class TempDirectory {
  public:
    TempDirectory() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string, and
        // path_ is copied from it afterwards.
        std::string pattern =
            (std::filesystem::path(::testing::TempDir()) / "lanehold-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            ADD_FAILURE() << "cannot create a temporary directory from " << pattern;
        }
        path_ = pattern;
    }
    ~TempDirectory() {
        // With an error_code a failed removal is not thrown; an exception leaving a destructor
        // would end the process.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would delete the directory while the other object still uses it.
    TempDirectory(const TempDirectory&) = delete;
    TempDirectory& operator=(const TempDirectory&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace Engine::Testing
