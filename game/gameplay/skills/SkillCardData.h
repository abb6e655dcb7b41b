#pragma once
#include "game/gameplay/skills/LevelConfig.h"

// The card record lives in the level configuration record; this is its short name.
using SkillCardData = LevelConfig::SkillCardData;
