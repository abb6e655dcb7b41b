/*
 * Feeds values into one streaming XXH3 state, which the object owns from constructor to
 * destructor. The typed methods all end in Bytes and return the hasher for chaining, so the order
 * of calls is part of the hash.
 */
#include "engine/replay/StateHasher.h"

#include <cstring>
#include <new>

#include <xxhash.h>

namespace Engine {

StateHasher::StateHasher() : state_(XXH3_createState()) {
    if (!state_) {
        throw std::bad_alloc();
    }
    // A newly created XXH3 state must be reset before its first update.
    Clear();
}

StateHasher::~StateHasher() {
    XXH3_freeState(static_cast<XXH3_state_t*>(state_));
}

StateHasher& StateHasher::Bytes(const void* data, size_t size) {
    XXH3_64bits_update(static_cast<XXH3_state_t*>(state_), data, size);
    return *this;
}

StateHasher& StateHasher::Int(int64_t value) {
    return Bytes(&value, sizeof value);
}

StateHasher& StateHasher::Float(float value) {
    if (value == 0.0f) {
        value = 0.0f;  // -0 and 0 compare equal and play alike
    }
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Bytes(&bits, sizeof bits);
}

StateHasher& StateHasher::Double(double value) {
    if (value == 0.0) {
        value = 0.0;
    }
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return Bytes(&bits, sizeof bits);
}

StateHasher& StateHasher::Vector(glm::vec3 value) {
    return Float(value.x).Float(value.y).Float(value.z);
}

StateHasher& StateHasher::Text(std::string_view text) {
    // The length goes first so that "ab" then "c" hashes differently from "a" then "bc".
    Int(static_cast<int64_t>(text.size()));
    return Bytes(text.data(), text.size());
}

// Reading the digest leaves the state unchanged, so more values can follow.
uint64_t StateHasher::Value() const {
    return XXH3_64bits_digest(static_cast<const XXH3_state_t*>(state_));
}

void StateHasher::Clear() {
    XXH3_64bits_reset(static_cast<XXH3_state_t*>(state_));
}

}  // namespace Engine
