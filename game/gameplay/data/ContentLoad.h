#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/io/ContentReport.h"
#include "game/gameplay/data/ContentValue.h"
#include "game/gameplay/data/GameContent.h"

namespace Korvex {

// One load of all content from one folder: every registered loader (ContentLoaders.cpp) runs
// in list order. Every fault goes to the report and the load goes on, so that a check lists
// them all.
class ContentLoad {
  public:
    ContentLoad(std::filesystem::path dir, Engine::ContentReport& report)
        : dir_(std::move(dir)), report_(&report) {}

    // Runs every registered loader into a new GameContent.
    std::shared_ptr<GameContent> Run();

    // Reads and parses `file` (relative to the folder, '/' separators) and hands its root to
    // `read`. A missing file, an unreadable one or a parse error (with its line and column) is
    // reported and `read` is not called. Returns whether the file was parsed.
    bool ReadFile(std::string_view file, const std::function<void(const ContentValue&)>& read);

    // The file was found and parsed, so its reader ran (it may still have reported faults).
    // Cross-reference checks skip references into a file that did not load: its own fault
    // already says why.
    bool Loaded(std::string_view file) const { return loaded_.contains(file); }
    // Counts `file` as loaded without reading it, for a load that goes on from the content of
    // an earlier one (the fuzz targets read the shipped files a target does not vary once).
    void MarkLoaded(std::string_view file) { loaded_.emplace(file); }
    // How many files were found and parsed.
    size_t LoadedCount() const { return loaded_.size(); }

    const std::filesystem::path& Dir() const { return dir_; }
    Engine::ContentReport& Report() const { return *report_; }

    // Runs every registered loader on `dir`.
    static std::shared_ptr<GameContent> LoadAll(const std::filesystem::path& dir,
                                                Engine::ContentReport& report) {
        return ContentLoad(dir, report).Run();
    }

  private:
    std::filesystem::path dir_;
    Engine::ContentReport* report_;
    std::set<std::string, std::less<>> loaded_;
};

}  // namespace Korvex
