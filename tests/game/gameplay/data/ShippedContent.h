#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/io/Json.h"

namespace Korvex::Testing {

// The content folder the game ships with.
inline const std::filesystem::path kShippedContent = LANEHOLD_CONTENT_DIR;

// One shipped content file as JSON, to be changed by a test.
inline Engine::Json::Value ReadShipped(const std::string& file) {
    Engine::Json::Value value;
    std::string error;
    EXPECT_TRUE(Engine::Json::ReadFile(kShippedContent / file, value, error)) << error;
    return value;
}

}  // namespace Korvex::Testing
