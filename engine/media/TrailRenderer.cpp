/*
 * Ages and extends the trails of enabled renderers. Enabling puts a trail in one shared registry,
 * AdvanceAll walks it, and Advance retires old points before it may append one. Points stay in
 * order of birth while game time never runs backwards, and expiry relies on that.
 */
#include "engine/media/TrailRenderer.h"

#include <algorithm>
#include <cstdint>

#include <glm/geometric.hpp>

#include "engine/core/Transform.h"
#include "engine/media/SwapRegistry.h"

namespace Engine {

namespace {
SwapRegistry<TrailRenderer>& Registry() {
    static SwapRegistry<TrailRenderer> trails;
    return trails;
}
}  // namespace

TrailRenderer::TrailRenderer() {
    points_.reserve(static_cast<size_t>(maxPoints_));
}

TrailRenderer::~TrailRenderer() {
    // A trail destroyed while registered would leave a dangling pointer behind; for one already
    // removed this does nothing.
    Unregister();
}

void TrailRenderer::SetMaxPoints(int count) {
    maxPoints_ = std::max(2, count);
    points_.reserve(static_cast<size_t>(maxPoints_));
    if (points_.size() > static_cast<size_t>(maxPoints_)) {
        // With 10 points held and a new limit of 4, the oldest 6 go.
        points_.erase(points_.begin(), points_.end() - maxPoints_);
    }
}

const std::vector<TrailRenderer*>& TrailRenderer::Enabled() {
    return Registry().Items();
}

void TrailRenderer::OnEnabled() {
    Registry().Add(this, &TrailRenderer::registryIndex_);
}

void TrailRenderer::OnDisabled() {
    points_.clear();
    Unregister();
}

void TrailRenderer::Unregister() {
    Registry().Remove(this, &TrailRenderer::registryIndex_);
}

void TrailRenderer::Advance(float now) {
    size_t expired = 0;
    while (expired < points_.size() && now - points_[expired].birth > time_) {
        ++expired;
    }
    if (expired > 0) {
        points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(expired));
    }
    if (!emitting_) {
        return;
    }
    const glm::vec3 here = GetTransform().Position();
    // Measured from the last point left, not from the last step, so slow movement adds up.
    if (!points_.empty() && glm::distance(points_.back().position, here) < minDistance_) {
        return;
    }
    if (points_.size() >= static_cast<size_t>(maxPoints_)) {
        points_.erase(points_.begin());
    }
    points_.push_back({here, now});
}

void TrailRenderer::AdvanceAll(float now) {
    for (TrailRenderer* t : Registry().Items()) {
        t->Advance(now);
    }
}

}  // namespace Engine
