#pragma once
#include <cstdint>

namespace Engine {

// The pulse patterns a game can ask for, by value.
enum class HapticType : int32_t {
    Selection = 0,
    Success = 1,
    Warning = 2,
    Failure = 3,
    LightImpact = 4,
    MediumImpact = 5,
    HeavyImpact = 6,
    None = 7,
};
inline constexpr int kHapticTypeCount = 7;  // the patterns that play (None does not)

// One pulse: its strength (1..255) and its length in milliseconds (1..1000).
struct HapticPattern {
    int amplitude = 0;
    int durationMs = 0;

    static constexpr int kMinAmplitude = 1;
    static constexpr int kMaxAmplitude = 255;
    static constexpr int kMinDuration = 1;
    static constexpr int kMaxDuration = 1000;
    // The same pattern brought within those ranges.
    HapticPattern Clamped() const;
    bool operator==(const HapticPattern&) const = default;
};

// Where pulses go: the backend's rumble device. `strength` is 0..1.
class HapticOutput {
  public:
    virtual ~HapticOutput() = default;
    virtual void Pulse(float strength, int milliseconds) = 0;
};

// The haptics library: plays a pattern by type on the output the backend set. Without an
// output (headless runs, no rumble device) a pulse does nothing, silently. The patterns can be
// changed while the game runs; they are not stored.
class Haptics {
  public:
    static void Play(HapticType type);
    static HapticPattern Pattern(HapticType type);
    // Clamped to the ranges; None has no pattern and is left alone.
    static void SetPattern(HapticType type, HapticPattern pattern);
    static void SetOutput(HapticOutput* output) { output_ = output; }
    static HapticOutput* Output() { return output_; }
    // The default patterns back, and no output.
    static void Reset();

  private:
    static inline HapticOutput* output_ = nullptr;
};

}  // namespace Engine
