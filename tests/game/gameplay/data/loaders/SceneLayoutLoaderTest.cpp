#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/io/ContentReport.h"
#include "engine/io/TempDirectory.h"
#include "game/gameplay/data/ContentLoad.h"
#include "game/gameplay/data/loaders/SceneLayoutLoader.h"

namespace {

using Korvex::SceneLayout;

// The layout as the content load reads it from `dir`.
SceneLayout Load(const std::filesystem::path& dir, Engine::ContentReport& report) {
    Korvex::ContentLoad load(dir, report);
    Korvex::GameContent content;
    Korvex::LoadSceneLayoutContent(load, content);
    return content.sceneLayout;
}

bool HasFault(const Engine::ContentReport& report, const std::string& path) {
    for (const Engine::ContentFault& f : report.Faults()) {
        if (f.file == "scene.json" && f.path == path) {
            return true;
        }
    }
    return false;
}

std::string Faults(const Engine::ContentReport& report) {
    std::string all;
    for (const Engine::ContentFault& f : report.Faults()) {
        all += f.ToString() + "\n";
    }
    return all;
}

TEST(SceneLayout, TheShippedLayoutReadsWithoutFaults) {
    Engine::ContentReport report;
    const SceneLayout layout = Load(LANEHOLD_CONTENT_DIR, report);
    EXPECT_TRUE(report.Ok()) << Faults(report);
    // The camera is behind the base and above it; the lane runs from near the base outward.
    EXPECT_LT(layout.camera.position.z, layout.base.center.z);
    EXPECT_GT(layout.camera.position.y, layout.base.size.y);
    EXPECT_GT(layout.lane.startZ + layout.lane.length, 15.0f);
}

TEST(SceneLayout, BadValuesAreReportedByPathAndKeepTheirDefaults) {
    Engine::Testing::TempDirectory dir;
    std::ofstream(dir / "scene.json") << R"({
        "camera": {"fieldOfView": 0, "nearClip": 2, "farClip": 1, "position": [0, 9, -4]},
        "lane": {"width": -6, "lenght": 30, "color": "green"},
        "base": {"size": [1, 0, 1]},
        "extra": true
    })";
    Engine::ContentReport report;
    const SceneLayout layout = Load(dir.Path(), report);
    const SceneLayout defaults;
    for (const char* path :
         {"camera.fieldOfView", "camera", "lane.width", "lane.lenght", "lane.color", "base.size"}) {
        EXPECT_TRUE(HasFault(report, path)) << path << "\n" << Faults(report);
    }
    EXPECT_FALSE(report.Ok());
    EXPECT_EQ(layout.camera.position, glm::vec3(0, 9, -4));  // good values are still taken
    EXPECT_EQ(layout.camera.fieldOfView, defaults.camera.fieldOfView);
    // nearClip 2 is good on its own; the far plane in front of it falls back to its default.
    EXPECT_EQ(layout.camera.nearClip, 2.0f);
    EXPECT_EQ(layout.camera.farClip, defaults.camera.farClip);
    EXPECT_EQ(layout.lane.width, defaults.lane.width);
    EXPECT_EQ(layout.lane.color, defaults.lane.color);
    EXPECT_EQ(layout.base.size, defaults.base.size);
}

// A near plane so far out that no float lies beyond it: both planes take their defaults, so the
// camera kept still sees something.
TEST(SceneLayout, ANearPlanePastEveryFarOneTakesBothDefaults) {
    Engine::Testing::TempDirectory dir;
    std::ofstream(dir / "scene.json") << R"({"camera": {"nearClip": 3.5e19}})";
    Engine::ContentReport report;
    const SceneLayout layout = Load(dir.Path(), report);
    EXPECT_TRUE(HasFault(report, "camera")) << Faults(report);
    EXPECT_EQ(layout.camera.nearClip, SceneLayout{}.camera.nearClip);
    EXPECT_EQ(layout.camera.farClip, SceneLayout{}.camera.farClip);
}

TEST(SceneLayout, AMissingFileIsReportedAndEveryDefaultKept) {
    Engine::Testing::TempDirectory dir;
    Engine::ContentReport report;
    const SceneLayout layout = Load(dir.Path(), report);
    ASSERT_EQ(report.Faults().size(), 1u);
    EXPECT_EQ(report.Faults()[0].file, "scene.json");
    EXPECT_EQ(layout.lane.length, SceneLayout().lane.length);
}

}  // namespace
