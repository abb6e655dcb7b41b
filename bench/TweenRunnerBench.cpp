#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <vector>

#include "bench/AllocCounter.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/runtime/ProcessState.h"
#include "game/gameplay/extra_components/tween/Ease.h"
#include "game/gameplay/extra_components/tween/Tween.h"

namespace {

using Korvex::DGTween::Ease;
using Korvex::DGTween::Tween;
using Korvex::DGTween::TweenCase;
using Korvex::DGTween::TweenType;

constexpr int kFrameTweens = 300;
constexpr int kPhysicsTweens = 30;
constexpr int kFramesPerIteration = 1000;

// A crowd of combat-style tweens: each one animates a value for 0.1 to 0.6 s and is started
// again once it completes; every frame a few are cut short and started again, as a weapon
// kills its running recoil before the next shot.
class Crowd {
  public:
    Crowd() : values_(kFrameTweens + kPhysicsTweens, 0.0f), handles_(values_.size()) {
        finished_.reserve(values_.size());
    }

    void StartAll() {
        for (int i = 0; i < static_cast<int>(values_.size()); ++i) {
            Start(i);
        }
    }

    void Frame() {
        Engine::Clock::BeginFrame(1.0 / 60.0);
        const int steps = Engine::Clock::TakePhysicsSteps();
        Engine::Clock::SetInPhysicsStep(true);
        for (int s = 0; s < steps; ++s) {
            Tween::RunFixedUpdate();
        }
        Engine::Clock::SetInPhysicsStep(false);
        Tween::RunUpdate();
        Tween::RunLateUpdate();

        for (int i : finished_) {
            Start(i);
        }
        finished_.clear();
        // A killed case keeps its slot until the end of the next pass: its successor starts
        // after that pass, so the arrays stay within their capacity.
        for (int k = 0; k < 3; ++k) {
            const auto i = static_cast<size_t>((frame_ * 7 + k * 101) % kFrameTweens);
            if (handles_[i] && handles_[i]->isActive) {
                handles_[i]->Kill();
                finished_.push_back(static_cast<int>(i));
            }
        }
        ++frame_;
    }

    float Sum() const {
        float sum = 0;
        for (float v : values_) {
            sum += v;
        }
        return sum;
    }

  private:
    void Start(int i) {
        const bool physics = i >= kFrameTweens;
        const float time = 0.1f + 0.05f * static_cast<float>((i + frame_) % 11);
        float* target = &values_[static_cast<size_t>(i)];
        handles_[static_cast<size_t>(i)] = Tween::DoFloat(
            0, 1, time, [target](float v) { *target = v; }, 0, i % 13 == 0,
            physics ? TweenType::FixedUpdate : TweenType::Update);
        handles_[static_cast<size_t>(i)]
            ->SetEasing(static_cast<Ease::Type>((i + frame_) % Ease::TypeCount))
            ->OnComplete([this, i] { finished_.push_back(i); });
    }

    std::vector<float> values_;
    std::vector<std::shared_ptr<TweenCase>> handles_;
    std::vector<int> finished_;
    long frame_ = 0;
};

void BM_TweenRunner(benchmark::State& state) {
    Engine::ResetProcessState();
    Tween::Init(kFrameTweens, kPhysicsTweens, 0, false);
    Crowd crowd;
    crowd.StartAll();
    for (int i = 0; i < kFramesPerIteration; ++i) {
        crowd.Frame();  // warm-up: the recycled case memory reaches its working size
    }

    const uint64_t before = AllocCounter::Count();
    int64_t frames = 0;
    for (auto _ : state) {
        for (int i = 0; i < kFramesPerIteration; ++i) {
            crowd.Frame();
        }
        frames += kFramesPerIteration;
        benchmark::DoNotOptimize(crowd.Sum());
    }
    const uint64_t allocs = AllocCounter::Count() - before;
    state.counters["allocs_per_frame"] = static_cast<double>(allocs) / static_cast<double>(frames);
    state.counters["ns_per_tween_frame"] =
        benchmark::Counter(static_cast<double>(frames) * (kFrameTweens + kPhysicsTweens),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Tween::DestroyObject();
}
BENCHMARK(BM_TweenRunner)->Unit(benchmark::kMillisecond);

}  // namespace
