/*
 * Loads the content folder either for play, making the result the current content, or as a check
 * that prints the outcome and returns an exit code.
 */
#include "game/gameplay/data/ContentCheck.h"

#include <ostream>

#include "engine/io/DataPaths.h"
#include "game/gameplay/data/ContentLoad.h"

namespace Korvex {

Engine::ContentReport LoadContentAtStartUp() {
    Engine::ContentReport report;
    auto content = ContentLoad::LoadAll(Engine::DataPaths::ContentDir(), report);
    // With a fault in the report, the current content stays as it was.
    if (report.Ok()) {
        GameContent::SetCurrent(std::move(content));
    }
    return report;
}

int RunContentCheck(std::ostream& out) {
    Engine::ContentReport report;
    ContentLoad load(Engine::DataPaths::ContentDir(), report);
    load.Run();
    if (report.Ok()) {
        out << "content: " << load.LoadedCount() << " files, no fault\n";
    } else {
        out << report.ToString();
    }
    out.flush();
    return report.Ok() ? 0 : 2;
}

}  // namespace Korvex
