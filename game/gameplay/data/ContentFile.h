#pragma once
#include <cstddef>
#include <string>

#include "engine/io/ContentReport.h"

namespace Korvex {

// One content file being read: its name relative to the content folder ("levels.json",
// "progression/heroes.json") and the report its faults go to.
class ContentFile {
  public:
    ContentFile(Engine::ContentReport& report, std::string name)
        : report_(&report), name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    // `path` is the JSON path of the value at fault, e.g. "levels[2].roundDatas[0]".
    void Fault(std::string path, std::string message) {
        report_->Add(name_, std::move(path), std::move(message));
        ++faults_;
    }
    // Faults reported for this file so far.
    std::size_t FaultCount() const { return faults_; }

  private:
    Engine::ContentReport* report_;
    std::string name_;
    std::size_t faults_ = 0;
};

}  // namespace Korvex
