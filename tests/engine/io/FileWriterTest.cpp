#include "engine/io/FileWriter.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/io/FileText.h"
#include "engine/io/TempDirectory.h"

namespace {

namespace fs = std::filesystem;

using Engine::Testing::ReadWholeFile;

bool IsCharacterDevice(const fs::path& file) {
    struct stat info {};
    return ::lstat(file.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

TEST(FileWriter, ReplacesARegularFileWhole) {
    Engine::Testing::TempDirectory dir;
    const fs::path file = dir / "report.json";
    std::ofstream(file) << "old";
    std::string error;
    ASSERT_TRUE(Engine::FileWriter::Replace(file, "new", error)) << error;
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 1)
        << "no temporary file is left beside it";
}

mode_t ModeOf(const fs::path& file) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 ? (info.st_mode & 07777) : 0;
}

// A report or a picture is a file for its owner to open and share: not left as private as the
// temporary file it was written to.
TEST(FileWriter, ANewFileGetsTheUsualPermissionsAndAReplacedOneKeepsItsOwn) {
    Engine::Testing::TempDirectory dir;
    const mode_t before = ::umask(022);
    std::string error;
    const fs::path fresh = dir / "shot.png";
    EXPECT_TRUE(Engine::FileWriter::Replace(fresh, "png", error)) << error;
    EXPECT_EQ(ModeOf(fresh), 0644u);
    const fs::path kept = dir / "report.json";
    std::ofstream(kept) << "old";
    fs::permissions(kept, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(Engine::FileWriter::Replace(kept, "new", error)) << error;
    EXPECT_EQ(ModeOf(kept), 0640u);
    ::umask(before);
}

// A null device of our own (made as root, the way CI runs): writing a report to it must leave it
// a device, never turn it into a regular file.
TEST(FileWriter, WritesADeviceAndLeavesItADevice) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making a device node needs root";
    }
    Engine::Testing::TempDirectory dir;
    const fs::path null = dir / "null";
    ASSERT_EQ(::mknod(null.c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
    std::string error;
    ASSERT_TRUE(Engine::FileWriter::Replace(null, "a whole report\n", error)) << error;
    EXPECT_TRUE(IsCharacterDevice(null));
    EXPECT_TRUE(IsCharacterDevice("/dev/null"));
}

TEST(FileWriter, RefusesALinkAtTheTargetAndLeavesItsTargetAlone) {
    Engine::Testing::TempDirectory dir;
    const fs::path elsewhere = dir / "elsewhere.txt";
    std::ofstream(elsewhere) << "keep me";
    const fs::path file = dir / "report.json";
    fs::create_symlink(elsewhere, file);
    std::string error;
    EXPECT_FALSE(Engine::FileWriter::Replace(file, "new", error));
    EXPECT_NE(error.find("symbolic link"), std::string::npos) << error;
    EXPECT_EQ(ReadWholeFile(elsewhere), "keep me");
    EXPECT_TRUE(fs::is_symlink(file));

    const fs::path dangling = dir / "dangling.json";
    fs::create_symlink(dir / "nowhere", dangling);
    EXPECT_FALSE(Engine::FileWriter::Replace(dangling, "new", error));
    EXPECT_FALSE(fs::exists(dir / "nowhere")) << "a dangling link's target must not be created";
}

// A planted link where an old writer put its fixed temporary name is never written through: the
// temporary file is made under a fresh name.
TEST(FileWriter, APlantedTemporaryLinkIsNotWrittenThrough) {
    Engine::Testing::TempDirectory dir;
    const fs::path target = dir / "victim.txt";
    std::ofstream(target) << "keep me";
    const fs::path file = dir / "report.json";
    fs::create_symlink(target, dir / "report.json.tmp");
    std::string error;
    ASSERT_TRUE(Engine::FileWriter::Replace(file, "new", error)) << error;
    EXPECT_EQ(ReadWholeFile(file), "new");
    EXPECT_EQ(ReadWholeFile(target), "keep me");
}

TEST(FileWriter, RefusesADirectory) {
    Engine::Testing::TempDirectory dir;
    std::string error;
    EXPECT_FALSE(Engine::FileWriter::Replace(dir.Path(), "new", error));
    EXPECT_NE(error.find("directory"), std::string::npos) << error;
}

}  // namespace
