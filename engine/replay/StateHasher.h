#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include <glm/glm.hpp>

namespace Engine {

// Hashes values of a run's state bit for bit (XXH3, 64 bits): two runs hash alike only if every
// float is the very same number. Negative zero and zero are taken as one value.
class StateHasher {
  public:
    StateHasher();
    ~StateHasher();
    StateHasher(const StateHasher&) = delete;
    StateHasher& operator=(const StateHasher&) = delete;

    StateHasher& Bytes(const void* data, size_t size);
    StateHasher& Int(int64_t value);
    StateHasher& Float(float value);
    StateHasher& Double(double value);
    StateHasher& Vector(glm::vec3 value);
    StateHasher& Text(std::string_view text);

    uint64_t Value() const;
    // Starts again from nothing.
    void Clear();

  private:
    void* state_;
};

}  // namespace Engine
