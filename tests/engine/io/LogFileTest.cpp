#include "engine/io/LogFile.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/io/TempDirectory.h"

namespace {

std::string Read(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(LogFile, EachRunWritesItsOwnAndKeepsTheOneBefore) {
    Engine::Testing::TempDirectory dir;
    const std::filesystem::path data = dir / "data";  // made when missing
    for (const char* run : {"one", "two", "three"}) {
        std::string error;
        auto log = Engine::LogFile::Open(data, error);
        ASSERT_NE(log, nullptr) << error;
        log->Write(Engine::LogLevel::Info, run);
        log->Write(Engine::LogLevel::Error, "First");
        // Written through: readable while the run goes on.
        EXPECT_EQ(Read(log->Path()), "[info] " + std::string(run) + "\n[error] First\n");
    }
    EXPECT_EQ(Read(data / "lanehold.log"), "[info] three\n[error] First\n");
    EXPECT_EQ(Read(data / "lanehold.log.1"), "[info] two\n[error] First\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(LogFile, AnUnwritablePlaceIsRefusedWithTheReason) {
    Engine::Testing::TempDirectory dir;
    { std::ofstream(dir / "file") << "x"; }
    std::string error;
    EXPECT_EQ(Engine::LogFile::Open(dir / "file", error), nullptr);
    EXPECT_NE(error.find("lanehold.log"), std::string::npos) << error;
}

// A dangling link at the log's name made the game create its target; a link to a file had it
// truncated and overwritten. Neither is followed now: the link is moved aside whole.
TEST(LogFile, ALinkAtTheLogsNameIsMovedAsideNeverFollowed) {
    namespace fs = std::filesystem;
    Engine::Testing::TempDirectory dir;
    const fs::path data = dir / "data";
    fs::create_directories(data);
    { std::ofstream(dir / "precious") << "not a log"; }
    struct Case {
        const char* name;
        fs::path target;
    };
    for (const Case& c :
         {Case{"dangling", dir / "created-elsewhere"}, Case{"to a file", dir / "precious"}}) {
        SCOPED_TRACE(c.name);
        fs::remove(data / "lanehold.log");
        fs::create_symlink(c.target, data / "lanehold.log");
        // With the previous log's name blocked, a rename aside cannot happen either.
        fs::create_directories(data / "lanehold.log.1" / "inside");
        std::string error;
        auto log = Engine::LogFile::Open(data, error);
        ASSERT_NE(log, nullptr) << error;
        log->Write(Engine::LogLevel::Info, "this run");
        EXPECT_FALSE(fs::is_symlink(data / "lanehold.log"));
        EXPECT_EQ(Read(data / "lanehold.log"), "[info] this run\n");
        bool linkKept = false;
        for (const auto& entry : fs::directory_iterator(data)) {
            linkKept = linkKept || (entry.is_symlink() && fs::read_symlink(entry) == c.target);
        }
        EXPECT_TRUE(linkKept);
    }
    EXPECT_FALSE(fs::exists(dir / "created-elsewhere"));
    EXPECT_EQ(Read(dir / "precious"), "not a log");
}

}  // namespace
