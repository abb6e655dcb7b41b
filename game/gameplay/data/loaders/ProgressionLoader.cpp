/*
 * Replaces content.progressionTables with the tables that ProgressionContent::Load returns for the
 * same load.
 */
#include "game/gameplay/data/loaders/ProgressionLoader.h"

#include "game/template/progression/ProgressionContent.h"

namespace Korvex {

void LoadProgressionContent(ContentLoad& load, GameContent& content) {
    content.progressionTables = TemplateSystems::ProgressionContent::Load(load);
}

}  // namespace Korvex
