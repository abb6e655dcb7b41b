#include "engine/replay/StateDigest.h"

#include <algorithm>

namespace Engine {

void StateDigest::Add(std::string code, uint64_t hash) {
    parts_.push_back(Part{std::move(code), static_cast<uint32_t>(hash ^ (hash >> 32))});
}

std::string StateDigest::FirstDifference(const StateDigest& actual) const {
    const std::vector<Part>& other = actual.parts_;
    const size_t common = std::min(parts_.size(), other.size());
    for (size_t i = 0; i < common; ++i) {
        if (parts_[i].code != other[i].code) {
            // One side has a part the other has not at this place (one more enemy, say).
            return parts_[i].code;
        }
        if (parts_[i].hash != other[i].hash) {
            return parts_[i].code;
        }
    }
    if (parts_.size() != other.size()) {
        return parts_.size() > common ? parts_[common].code : other[common].code;
    }
    return {};
}

}  // namespace Engine
