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

}  // namespace
