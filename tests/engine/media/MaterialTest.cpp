/*
 * Sets colours and textures on materials and on the property blocks that override them per
 * renderer, then reads back which value wins. A renderer takes a value from its own overrides
 * first and falls back to the shared material, which stays unchanged. Gradients are evaluated on,
 * between and beyond their keys.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/media/Gradient.h"
#include "engine/media/Material.h"
#include "engine/media/MeshRenderer.h"

namespace {

using Engine::Material;
using Engine::MeshRenderer;
using Engine::Texture;

TEST(Material, RenderersSharingAMaterialOverrideItEachForThemselves) {
    Engine::World world;
    auto shared = Material::Create("Ring", glm::vec4(1, 0, 0, 1));
    auto& a = world.CreateObject("A").AddComponent<MeshRenderer>(nullptr, shared);
    auto& b = world.CreateObject("B").AddComponent<MeshRenderer>(nullptr, shared);

    a.EditOverrides().SetColor(Material::kColor, glm::vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(a.ResolvedColor(), glm::vec4(0, 1, 0, 0.5f));
    EXPECT_EQ(b.ResolvedColor(), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(shared->Color(), glm::vec4(1, 0, 0, 1));  // the material itself is untouched

    auto ground0 = Texture::Create("textures/ground_0.png");
    auto ground1 = Texture::Create("textures/ground_1.png");
    shared->SetMainTexture(ground0);
    Engine::PropertyBlock block;
    // Both texture names get the same override, so the result does not depend on which of them the
    // renderer looks up first.
    block.SetTexture(Material::kBaseMap, ground1);
    block.SetTexture(Material::kMainTexture, ground1);
    b.SetOverrides(block);
    EXPECT_EQ(b.ResolvedTexture(), ground1);
    EXPECT_EQ(a.ResolvedTexture(), ground0);
    EXPECT_EQ(shared->MainTexture(), ground0);

    b.ClearOverrides();
    EXPECT_EQ(b.ResolvedTexture(), ground0);
}

TEST(Material, TheBaseMapCountsOnlyWhenItIsAFlatTexture) {
    Material m;
    auto cube = Texture::Create("sky", Texture::Kind::Cube);
    auto flat = Texture::Create("ground.png");
    m.SetTexture(Material::kBaseMap, cube);
    // A cube map under the base map name is passed over, and with no main texture set either,
    // nothing is left to return.
    EXPECT_EQ(m.MainTexture(), nullptr);
    m.SetTexture(Material::kMainTexture, flat);
    EXPECT_EQ(m.MainTexture(), flat);
    m.SetTexture(Material::kBaseMap, flat);
    // With the main texture gone, the flat base map alone has to supply the answer.
    m.SetTexture(Material::kMainTexture, nullptr);
    EXPECT_EQ(m.MainTexture(), flat);
}

TEST(PropertyBlock, OneNameHoldsOneValueOfEachKind) {
    Engine::PropertyBlock block;
    EXPECT_TRUE(block.IsEmpty());
    block.SetColor("_Color", glm::vec4(1));
    block.SetFloat("_Color", 2.0f);
    block.SetColor("_Color", glm::vec4(0.5f));
    // The second SetColor replaces the first, while the float under the same name is kept beside
    // it: one colour and one float make 2.
    EXPECT_EQ(block.Size(), 2u);
    glm::vec4 c(0.0f);
    float f = 0;
    EXPECT_TRUE(block.GetColor("_Color", c));
    EXPECT_EQ(c, glm::vec4(0.5f));
    EXPECT_TRUE(block.GetFloat("_Color", f));
    EXPECT_EQ(f, 2.0f);
    EXPECT_FALSE(block.GetFloat("_Size", f));
    EXPECT_EQ(block.GetTexture("_Color"), nullptr);
    // Removing the name takes both its colour and its float.
    block.Remove("_Color");
    EXPECT_TRUE(block.IsEmpty());
}

TEST(Gradient, BlendsBetweenKeysAndHoldsBeyondThem) {
    // The colour keys are given last to first, so they must be put in order of time: red at 0,
    // blue at 1. Alpha has keys of its own and reaches 0 at 0.5, where the colour is only halfway.
    const Engine::Gradient g({{1.0f, {0, 0, 1}}, {0.0f, {1, 0, 0}}}, {{0.0f, 1.0f}, {0.5f, 0.0f}});
    EXPECT_EQ(g.Evaluate(-1.0f), glm::vec4(1, 0, 0, 1));
    EXPECT_EQ(g.Evaluate(0.5f), glm::vec4(0.5f, 0, 0.5f, 0));
    EXPECT_EQ(g.Evaluate(0.25f).a, 0.5f);
    EXPECT_EQ(g.Evaluate(2.0f), glm::vec4(0, 0, 1, 0));
    EXPECT_EQ(Engine::Gradient().Evaluate(0.3f), glm::vec4(1.0f));
    EXPECT_EQ(Engine::Gradient::Solid({0.2f, 0.4f, 0.6f, 0.8f}).Evaluate(0.7f),
              glm::vec4(0.2f, 0.4f, 0.6f, 0.8f));
}

}  // namespace
