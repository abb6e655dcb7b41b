#include "engine/media/Haptics.h"

#include "engine/core/ProcessReset.h"

#include <algorithm>
#include <array>

namespace Engine {

namespace {

// Short and soft for the interface, longer and stronger for what happens to the player.
constexpr std::array<HapticPattern, kHapticTypeCount> kDefaultPatterns = {{
    {40, 10},   // Selection
    {110, 40},  // Success
    {160, 60},  // Warning
    {220, 80},  // Failure
    {70, 20},   // LightImpact
    {140, 30},  // MediumImpact
    {255, 45},  // HeavyImpact
}};

std::array<HapticPattern, kHapticTypeCount>& Patterns() {
    static std::array<HapticPattern, kHapticTypeCount> patterns = kDefaultPatterns;
    return patterns;
}

bool Plays(HapticType type) {
    const auto i = static_cast<int32_t>(type);
    return i >= 0 && i < kHapticTypeCount;
}

}  // namespace

HapticPattern HapticPattern::Clamped() const {
    return {std::clamp(amplitude, kMinAmplitude, kMaxAmplitude),
            std::clamp(durationMs, kMinDuration, kMaxDuration)};
}

void Haptics::Play(HapticType type) {
    if (!output_ || !Plays(type)) {
        return;
    }
    const HapticPattern p = Pattern(type);
    output_->Pulse(static_cast<float>(p.amplitude) / HapticPattern::kMaxAmplitude, p.durationMs);
}

HapticPattern Haptics::Pattern(HapticType type) {
    return Plays(type) ? Patterns()[static_cast<size_t>(type)] : HapticPattern{};
}

void Haptics::SetPattern(HapticType type, HapticPattern pattern) {
    if (Plays(type)) {
        Patterns()[static_cast<size_t>(type)] = pattern.Clamped();
    }
}

void Haptics::Reset() {
    Patterns() = kDefaultPatterns;
    output_ = nullptr;
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("Haptics", ProcessReset::Stage::Services, [] { Haptics::Reset(); });

}  // namespace

}  // namespace Engine
