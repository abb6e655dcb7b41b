#pragma once
#include <string>
#include <vector>

namespace Engine {

// One fault found in authored content: which file, where in it (a JSON path such as
// "levels[2].roundDatas[0].enemyEntities[1]") and what is wrong.
struct ContentFault {
    std::string file;
    std::string path;
    std::string message;

    std::string ToString() const { return file + ": " + path + ": " + message; }
};

// Collects the faults of a content load. Loaders add every fault they find and go on, so that
// --check-content can list them all; start-up stops at the first report that is not Ok().
class ContentReport {
  public:
    void Add(std::string file, std::string path, std::string message) {
        faults_.push_back({std::move(file), std::move(path), std::move(message)});
    }
    bool Ok() const { return faults_.empty(); }
    const std::vector<ContentFault>& Faults() const { return faults_; }
    // Every fault on a line of its own.
    std::string ToString() const {
        std::string text;
        for (const ContentFault& fault : faults_) {
            text += fault.ToString() + "\n";
        }
        return text;
    }

  private:
    std::vector<ContentFault> faults_;
};

}  // namespace Engine
