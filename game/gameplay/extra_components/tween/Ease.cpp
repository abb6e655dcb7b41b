/*
 * Computes eased progress from linear progress and keeps the lookup tables for it. Each built-in
 * curve is a plain function wrapped once in a shared object; GetFunction picks the object by enum
 * value and Interpolate calls through it. Custom curves live in a separate registry that
 * Initialise rebuilds from the settings and that is searched by name hash. Both sets are static
 * state shared by all callers.
 */
#include "game/gameplay/extra_components/tween/Ease.h"

#include "engine/core/ProcessReset.h"
#include "engine/core/StableMath.h"

#include <array>
#include <cmath>

namespace Korvex::DGTween {

namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kHalfPi = kPi / 2.0f;
constexpr float kElastic = 6.5f * kPi;

float Linear(float p) {
    return p;
}
float QuadIn(float p) {
    return p * p;
}
float QuadOut(float p) {
    return -(p * (p - 2.0f));
}
// Speeds up to the middle, then slows down; both parabolas give 0.5 at p = 0.5, so the halves join
// without a jump.
float QuadOutIn(float p) {
    return p < 0.5f ? 2.0f * p * p : (-2.0f * p * p) + (4.0f * p) - 1.0f;
}
float CubicIn(float p) {
    return p * p * p;
}
float CubicOut(float p) {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float CubicInOut(float p) {
    if (p < 0.5f) {
        return 4.0f * p * p * p;
    }
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}
float QuartIn(float p) {
    return p * p * p * p;
}
float QuartOut(float p) {
    const float f = p - 1.0f;
    return 1.0f - f * f * f * f;
}
float QuartInOut(float p) {
    if (p < 0.5f) {
        return 8.0f * p * p * p * p;
    }
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}
float QuintIn(float p) {
    return p * p * p * p * p;
}
float QuintOut(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float QuintInOut(float p) {
    if (p < 0.5f) {
        return 16.0f * p * p * p * p * p;
    }
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}
float SineIn(float p) {
    return Engine::StableMath::Sin((p - 1.0f) * kHalfPi) + 1.0f;
}
float SineOut(float p) {
    return Engine::StableMath::Sin(p * kHalfPi);
}
float SineInOut(float p) {
    return 0.5f * (1.0f - Engine::StableMath::Cos(p * kPi));
}
// The root needs p * p <= 1: a progress of 1.1 would take the root of -0.21 and give NaN. The
// other two circular curves have similar limits.
float CircIn(float p) {
    return 1.0f - std::sqrt(1.0f - p * p);
}
float CircOut(float p) {
    return std::sqrt((2.0f - p) * p);
}
float CircInOut(float p) {
    if (p < 0.5f) {
        return 0.5f * (1.0f - std::sqrt(1.0f - 4.0f * (p * p)));
    }
    return 0.5f * (std::sqrt(-((2.0f * p) - 3.0f) * ((2.0f * p) - 1.0f)) + 1.0f);
}
// The power alone never reaches zero: at p = 0 it gives 2^-10, about 0.001. The exact test makes
// the tween begin precisely at its start value; ExpoOut does the same for its end.
float ExpoIn(float p) {
    return p == 0.0f ? p : Engine::StableMath::Pow(2.0f, 10.0f * (p - 1.0f));
}
float ExpoOut(float p) {
    return p == 1.0f ? p : 1.0f - Engine::StableMath::Pow(2.0f, -10.0f * p);
}
float ExpoInOut(float p) {
    if (p == 0.0f || p == 1.0f) {
        return p;
    }
    if (p < 0.5f) {
        return 0.5f * Engine::StableMath::Pow(2.0f, (20.0f * p) - 10.0f);
    }
    return -0.5f * Engine::StableMath::Pow(2.0f, (-20.0f * p) + 10.0f) + 1.0f;
}
// The 6.5 half-turns in kElastic end the sine on a peak: at p = 1 it is sin(6.5 * pi) = 1 and the
// power is 1, so the curve lands on 1.
float ElasticIn(float p) {
    return Engine::StableMath::Sin(kElastic * p) *
           Engine::StableMath::Pow(2.0f, 10.0f * (p - 1.0f));
}
float ElasticOut(float p) {
    return Engine::StableMath::Sin(-kElastic * (p + 1.0f)) *
               Engine::StableMath::Pow(2.0f, -10.0f * p) +
           1.0f;
}
float ElastinInOut(float p) {
    if (p < 0.5f) {
        return 0.5f * Engine::StableMath::Sin(kElastic * (2.0f * p)) *
               Engine::StableMath::Pow(2.0f, 10.0f * ((2.0f * p) - 1.0f));
    }
    return 0.5f * (Engine::StableMath::Sin(-kElastic * (2.0f * p)) *
                       Engine::StableMath::Pow(2.0f, -10.0f * (2.0f * p - 1.0f)) +
                   2.0f);
}
// Dips below zero before rising: p = 0.5 gives 0.125 - 0.5 = -0.375. Values eased with the back
// curves therefore leave the range between start and end.
float BackIn(float p) {
    return p * p * p - p * Engine::StableMath::Sin(p * kPi);
}
float BackOut(float p) {
    const float f = 1.0f - p;
    return 1.0f - (f * f * f - f * Engine::StableMath::Sin(f * kPi));
}
float BackInOut(float p) {
    if (p < 0.5f) {
        const float f = 2.0f * p;
        return 0.5f * (f * f * f - f * Engine::StableMath::Sin(f * kPi));
    }
    const float f = 2.0f - 2.0f * p;
    return 0.5f * (1.0f - (f * f * f - f * Engine::StableMath::Sin(f * kPi))) + 0.5f;
}
float BounceIn(float p) {
    return Ease::BounceEaseIn(p);
}
float BounceOut(float p) {
    return Ease::BounceEaseOut(p);
}
float BounceInOut(float p) {
    return Ease::BounceEaseInOut(p);
}

// The one shared object behind each built-in type.
class BuiltInEasingFunction : public IEasingFunction {
  public:
    explicit BuiltInEasingFunction(float (*function)(float)) : function_(function) {}
    float Interpolate(float p) override { return function_(p); }

  private:
    float (*function_)(float);
};

using Table = std::array<std::shared_ptr<IEasingFunction>, Ease::TypeCount>;

const Table& Functions() {
    // Built on first use and kept for the rest of the process, so callers may hold references to
    // its entries.
    static const Table table = [] {
        // In the order of Ease::Type.
        constexpr std::array<float (*)(float), Ease::TypeCount> functions = {
            Linear,    QuadIn,    QuadOut,     QuadOutIn,    CubicIn,   CubicOut,   CubicInOut,
            QuartIn,   QuartOut,  QuartInOut,  QuintIn,      QuintOut,  QuintInOut, SineIn,
            SineOut,   SineInOut, CircIn,      CircOut,      CircInOut, ExpoIn,     ExpoOut,
            ExpoInOut, ElasticIn, ElasticOut,  ElastinInOut, BackIn,    BackOut,    BackInOut,
            BounceIn,  BounceOut, BounceInOut,
        };
        Table built;
        for (size_t i = 0; i < functions.size(); ++i) {
            built[i] = std::make_shared<BuiltInEasingFunction>(functions[i]);
        }
        return built;
    }();
    return table;
}

}  // namespace

// Four parabolas that meet at 1, the moments of impact: p = 4/11, 8/11 and 9/10. Between the first
// two the curve falls back to 0.7 at p = 6/11. The other bounce curves are derived from this one.
float Ease::BounceEaseOut(float p) {
    if (p < 4.0f / 11.0f) {
        return (121.0f * p * p) / 16.0f;
    }
    if (p < 8.0f / 11.0f) {
        return (363.0f / 40.0f * p * p) - (99.0f / 10.0f * p) + 17.0f / 5.0f;
    }
    if (p < 9.0f / 10.0f) {
        return (4356.0f / 361.0f * p * p) - (35442.0f / 1805.0f * p) + 16061.0f / 1805.0f;
    }
    return (54.0f / 5.0f * p * p) - (513.0f / 25.0f * p) + 268.0f / 25.0f;
}

// The out curve turned around: p = 0 gives 1 - BounceEaseOut(1) = 0.
float Ease::BounceEaseIn(float p) {
    return 1.0f - BounceEaseOut(1.0f - p);
}

float Ease::BounceEaseInOut(float p) {
    if (p < 0.5f) {
        return 0.5f * BounceEaseIn(p * 2.0f);
    }
    return 0.5f * BounceEaseOut(p * 2.0f - 1.0f) + 0.5f;
}

const std::shared_ptr<IEasingFunction>& Ease::GetFunction(Type type) {
    const auto index = static_cast<int32_t>(type);
    const Table& table = Functions();
    return index >= 0 && index < TypeCount ? table[static_cast<size_t>(index)] : table[0];
}

float Ease::Interpolate(float p, Type type) {
    return GetFunction(type)->Interpolate(p);
}

// Replaces the whole registry, so a second call forgets earlier curves, and null settings leave it
// empty.
void Ease::Initialise(const EasingSettings* easingSettings) {
    customEasingFunctions.clear();
    customEasingIndices.clear();
    Functions();  // build the table now rather than inside the first tween
    if (easingSettings == nullptr) {
        return;
    }
    customEasingFunctions = easingSettings->customEasingFunctions;
    for (size_t i = 0; i < customEasingFunctions.size(); ++i) {
        const auto& function = customEasingFunctions[i];
        // Empty entries are skipped but keep their place in the vector, because the index map
        // stores positions in it.
        if (!function) {
            continue;
        }
        function->Initialise();
        // try_emplace leaves an existing key alone, which also means that of two different names
        // with the same hash only the first can be found.
        customEasingIndices.try_emplace(NameHash(function->name), i);
    }
}

int32_t Ease::NameHash(std::string_view name) {
    uint32_t hash = 2166136261u;
    // Reading bytes as unsigned keeps characters above 127 from being sign-extended into the upper
    // bits of the hash.
    for (unsigned char c : name) {
        hash = (hash ^ c) * 16777619u;
    }
    return static_cast<int32_t>(hash);
}

std::shared_ptr<CustomEasingFunction> Ease::GetCustomEasingFunction(std::string_view name) {
    return GetCustomEasingFunction(NameHash(name));
}

std::shared_ptr<CustomEasingFunction> Ease::GetCustomEasingFunction(int32_t hash) {
    auto it = customEasingIndices.find(hash);
    return it == customEasingIndices.end() ? nullptr : customEasingFunctions[it->second];
}

namespace {

// A fresh process's state, for tests (see Engine::ProcessReset).
const Engine::ProcessReset kReset("DGTween::Ease", Engine::ProcessReset::Stage::Users,
                                  [] { Ease::Initialise(nullptr); });

}  // namespace

}  // namespace Korvex::DGTween
