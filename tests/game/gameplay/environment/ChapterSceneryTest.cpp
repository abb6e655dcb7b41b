/*
 * Loads two chapters through the game's own save and retry path and checks that the camera's clear
 * colour and the tints of the ground and walls equal that chapter's background in the content.
 */
#include "game/gameplay/environment/ChapterScenery.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/media/Material.h"
#include "game/gameplay/data/GameContent.h"
#include "game/template/core/UIManager.h"
#include "game/template/progression/DataManager.h"
#include "tests/game/scene/GameSceneFixture.h"

namespace {

using Korvex::ChapterScenery;

struct ChapterSceneryTest : GameSceneFixture {
    ChapterSceneryTest() : GameSceneFixture(true) {}

    // The index is zero-based, as it also indexes `levels`: 2 is reported as chapter 3. It is
    // saved before the retry, which takes no chapter argument, and a little time then passes
    // before colours are read.
    void Play(int chapterIndex) {
        TemplateSystems::DataManager::Instance()->SaveLevel(chapterIndex);
        UISystems::UIManager::instance->RetryButtonCallback();
        Seconds(0.1);
    }
    // Reads the renderer's own override, not its material. Without a colour override the
    // expectation fails.
    static glm::vec4 Tint(const Engine::Renderer& renderer) {
        glm::vec4 colour(0.0f);
        EXPECT_TRUE(renderer.Overrides().GetColor(Engine::Material::kColor, colour));
        return colour;
    }
};

// Each chapter dresses the lane in its own colours as it loads, and the next chapter's replace
// them; past the authored chapters the random one played brings its own.
TEST_F(ChapterSceneryTest, EachChapterPutsItsSkyGroundAndWallsOnTheLane) {
    ChapterScenery* scenery = world.FindFirst<ChapterScenery>();
    ASSERT_NE(scenery, nullptr);
    ASSERT_TRUE(scenery->camera && scenery->ground && scenery->leftWall && scenery->rightWall);
    const auto& chapters = Korvex::GameContent::Current().levelsDatabase.levels;
    for (int index : {2, 9}) {
        Play(index);
        const auto& background = *chapters[static_cast<size_t>(index)].background;
        EXPECT_EQ(scenery->camera->ClearColor(), background.sky) << "chapter " << index + 1;
        EXPECT_EQ(Tint(*scenery->ground), background.ground);
        EXPECT_EQ(Tint(*scenery->leftWall), background.walls);
        EXPECT_EQ(Tint(*scenery->rightWall), background.walls);
    }
    // If both skies were equal, the loop could not tell a replaced sky from one left over from the
    // first chapter.
    EXPECT_NE(chapters[2].background->sky, chapters[9].background->sky);
}

}  // namespace
