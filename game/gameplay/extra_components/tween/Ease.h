#pragma once
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/gameplay/extra_components/tween/CustomEasingFunction.h"
#include "game/gameplay/extra_components/tween/EasingSettings.h"
#include "game/gameplay/extra_components/tween/IEasingFunction.h"

namespace Korvex::DGTween {

// The built-in easing curves, one shared function object per type, and the registry of the
// authored custom curves. All arithmetic is in single precision; inputs are not clamped.
class Ease {
  public:
    enum class Type : int32_t {
        Linear = 0,
        QuadIn = 1,
        QuadOut = 2,
        QuadOutIn = 3,
        CubicIn = 4,
        CubicOut = 5,
        CubicInOut = 6,
        QuartIn = 7,
        QuartOut = 8,
        QuartInOut = 9,
        QuintIn = 10,
        QuintOut = 11,
        QuintInOut = 12,
        SineIn = 13,
        SineOut = 14,
        SineInOut = 15,
        CircIn = 16,
        CircOut = 17,
        CircInOut = 18,
        ExpoIn = 19,
        ExpoOut = 20,
        ExpoInOut = 21,
        ElasticIn = 22,
        ElasticOut = 23,
        ElastinInOut = 24,
        BackIn = 25,
        BackOut = 26,
        BackInOut = 27,
        BounceIn = 28,
        BounceOut = 29,
        BounceInOut = 30,
    };
    static constexpr int TypeCount = 31;

    // Registers the settings' custom curves; the first of several equal names wins.
    static void Initialise(const EasingSettings* easingSettings);

    // The shared function of `type`; a value outside the enumeration gives Linear.
    static const std::shared_ptr<IEasingFunction>& GetFunction(Type type);
    static float Interpolate(float p, Type type);

    // The registered custom curve of that name (or name hash); none when not registered.
    static std::shared_ptr<CustomEasingFunction> GetCustomEasingFunction(std::string_view name);
    static std::shared_ptr<CustomEasingFunction> GetCustomEasingFunction(int32_t hash);
    // The hash under which custom curves are registered (32-bit FNV-1a of the name's bytes).
    static int32_t NameHash(std::string_view name);

    static float BounceEaseIn(float p);
    static float BounceEaseOut(float p);
    static float BounceEaseInOut(float p);

  private:
    static inline std::vector<std::shared_ptr<CustomEasingFunction>> customEasingFunctions;
    static inline std::unordered_map<int32_t, size_t> customEasingIndices;
};

}  // namespace Korvex::DGTween
