#pragma once
#include <cstdint>

#include "engine/core/Component.h"

// The number of the latest icon asked for an image. Loads finish in any order; only the answer
// to the latest request may show, so an older, slower load never replaces a newer icon. It sits
// on the image's own object and goes with it.
class IconRequestTag : public Engine::Component {
  public:
    // A new request for the image on `object`: its number.
    static uint64_t Next(Engine::SceneObject& object);
    // Whether `tag` is still the latest request for the image on `object`.
    static bool IsLatest(const Engine::SceneObject& object, uint64_t tag);

  private:
    uint64_t latest_ = 0;
};
