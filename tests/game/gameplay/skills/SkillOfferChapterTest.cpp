/*
 * Checks that a skill's repair index holds it back until the chapter being played is strictly
 * greater. The one test builds four chapters, gives the skill manager a table with a single skill,
 * then for several chapters saves the level, retries and counts the skills on offer.
 */
#include <gtest/gtest.h>

#include "game/gameplay/level_system/LevelFixture.h"
#include "game/gameplay/skills/SkillManager.h"
#include "tests/game/gameplay/skills/SkillTestSupport.h"

namespace LevelTesting {
namespace {

using Korvex::SkillManager;

// The chapter a skill is first offered in is the game manager's chapter to play.
struct SkillOfferChapterTest : LevelFixture {
    std::shared_ptr<EnemyData> walker = Record(Korvex::Combat::EnemyType::NormalZombie);
    std::shared_ptr<EnemyData> boss = Record(Korvex::Combat::EnemyType::Boss_Chapter_1);
    Korvex::Testing::FakeBase base;
};

TEST_F(SkillOfferChapterTest, ASkillIsOfferedInTheChaptersAfterItsRepairIndex) {
    Build({Chapter({walker}, 2, {boss}), Chapter({walker}, 2, {boss}), Chapter({walker}, 2, {boss}),
           Chapter({walker}, 2, {boss})},
          true);
    auto& skills = world.CreateObject("Skills").AddComponent<SkillManager>();
    Korvex::SkillData late =
        Korvex::Testing::PassiveSkill("late", Korvex::StatType::GoldGain, 0.1f);
    late.chapterIndexRepair = 2;
    skills.database = Korvex::Testing::Table({late});
    // With an index of 2, chapters 0 and 2 must offer nothing and chapter 3 must offer the skill,
    // so 2 itself checks the boundary.
    for (int chapter : {0, 2, 3}) {
        TemplateSystems::DataManager::Instance()->SaveLevel(chapter);
        screens->RetryButtonCallback();
        // Stops here if the retry did not pick up the saved level, since the count below would
        // then speak for another chapter.
        ASSERT_EQ(game->CurrentChapterIndex(), chapter);
        EXPECT_EQ(skills.GetRandomSkills(3).size(), chapter > 2 ? 1u : 0u) << chapter;
    }
}

}  // namespace
}  // namespace LevelTesting
