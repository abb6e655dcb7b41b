/*
 * Keeps a list of the live sources, which each one joins on construction and leaves on
 * destruction.
 */
#include "engine/ui/WorldTextSource.h"

#include <algorithm>

namespace Engine::Ui {

namespace {
std::vector<WorldTextSource*>& Registry() {
    // Created on first use, so a source built during static initialization finds it ready.
    static std::vector<WorldTextSource*> sources;
    return sources;
}
}  // namespace

WorldTextSource::WorldTextSource() {
    Registry().push_back(this);
}

WorldTextSource::~WorldTextSource() {
    std::erase(Registry(), this);
}

const std::vector<WorldTextSource*>& WorldTextSource::All() {
    return Registry();
}

}  // namespace Engine::Ui
