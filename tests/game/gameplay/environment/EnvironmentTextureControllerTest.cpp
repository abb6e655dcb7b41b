/*
 * Puts a texture controller with entries 0, 1 and 2 on a ground object and checks which entry a
 * chapter number selects and that the choice lands in the renderer's overrides. No frames are run,
 * and `renderer` is null until MakeGround has been called, so each test starts with that call.
 */
#include <gtest/gtest.h>

#include "ProcessTest.h"
#include "engine/core/World.h"
#include "engine/media/Material.h"
#include "engine/media/MeshRenderer.h"
#include "game/gameplay/environment/EnvironmentTextureController.h"

namespace {

using Korvex::EnvironmentTextureController;

struct GroundFixture : ProcessTest {
    Engine::World world;
    Engine::TextureRef chapter0 = Engine::Texture::Create("ground0");
    Engine::TextureRef chapter1 = Engine::Texture::Create("ground1");
    Engine::TextureRef chapter2 = Engine::Texture::Create("ground2");
    Engine::MeshRenderer* renderer = nullptr;
    Engine::MaterialRef material = Engine::Material::Create("Ground", glm::vec4(1), chapter0);

    EnvironmentTextureController& MakeGround() {
        world.BeginBuild();
        Engine::SceneObject& ground = world.CreateObject("Ground");
        renderer = &ground.AddComponent<Engine::MeshRenderer>(nullptr, material);
        auto& c = ground.AddComponent<EnvironmentTextureController>();
        // The entries are filled in before EndBuild because the tests read the current entry right
        // after it.
        c.textures = {{chapter0, 0}, {chapter1, 1}, {chapter2, 2}};
        world.EndBuild();
        return c;
    }
};

TEST_F(GroundFixture, StartsWithTheEntryOfTheMaterialsTextureAndUsesItsOwnRenderer) {
    EnvironmentTextureController& c = MakeGround();
    EXPECT_EQ(c.targetRenderer.Get(), renderer);
    ASSERT_NE(c.CurrentTexture(), nullptr);
    EXPECT_EQ(c.CurrentTexture()->texture, chapter0);
    EXPECT_EQ(EnvironmentTextureController::Instance(), &c);
}

TEST_F(GroundFixture, ChapterFourTakesTheChapterOneTextureByModuloThree) {
    EnvironmentTextureController& c = MakeGround();
    // 4 % 3 = 1 selects the entry numbered 1, and its texture is expected under both texture
    // properties.
    c.ChangeTextureByChapter(4);
    EXPECT_EQ(c.CurrentTexture()->texture, chapter1);
    EXPECT_EQ(renderer->Overrides().GetTexture(Engine::Material::kBaseMap), chapter1);
    EXPECT_EQ(renderer->Overrides().GetTexture(Engine::Material::kMainTexture), chapter1);
    EXPECT_EQ(material->MainTexture(), chapter0) << "the shared material is not changed";
}

TEST_F(GroundFixture, ChoosingTheCurrentTextureChangesNothing) {
    EnvironmentTextureController& c = MakeGround();
    // The material already carries chapter0, so entry 0 is current and no override should be
    // written.
    c.ChangeTextureByChapter(0);
    EXPECT_TRUE(renderer->Overrides().IsEmpty());
}

TEST_F(GroundFixture, AnUnmatchedChapterTakesSomeEntryAndNoTexturesIsHarmless) {
    EnvironmentTextureController& c = MakeGround();
    // Neither 5 nor its remainder by three, 2, equals 7, so nothing matches. With a single entry
    // the fallback has one possible result, however it picks.
    c.textures = {{chapter2, 7}};
    c.ChangeTextureByChapter(5);
    EXPECT_EQ(c.CurrentTexture()->texture, chapter2);
    c.textures.clear();
    // With an empty list the earlier choice must not linger as the current texture.
    c.ChangeTextureByChapter(1);
    EXPECT_EQ(c.CurrentTexture(), nullptr);
}

}  // namespace
