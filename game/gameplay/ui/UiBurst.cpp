/*
 * Throws a set of small images upward and lets them fall and fade. AddPieces creates them
 * invisible, Play gives them a fresh start, and OnFrame moves them until their age reaches their
 * life. Play restarts pieces still in flight, and does nothing when none were added.
 */
#include "game/gameplay/ui/UiBurst.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/StableMath.h"
#include "engine/core/Transform.h"
#include "engine/ui/Factory.h"
#include "engine/ui/Rectangle.h"

namespace Korvex {

namespace {
constexpr float kPi = 3.14159265f;
}  // namespace

float UiBurst::Next() {
    // xorshift: the same spread for the same burst and play, whatever else the game draws.
    sequence_ ^= sequence_ << 13;
    sequence_ ^= sequence_ >> 17;
    sequence_ ^= sequence_ << 5;
    // The low 24 bits fit a float exactly, giving a value from 0 to 1 inclusive. Xorshift never
    // leaves zero, so sequence_ must start non-zero.
    return static_cast<float>(sequence_ & 0xFFFFFF) / static_cast<float>(0xFFFFFF);
}

void UiBurst::AddPieces(int count, const char* sprite) {
    for (int i = 0; i < count; ++i) {
        auto& image = Engine::Ui::Create<Engine::Ui::Image>("Piece " + std::to_string(i), *this);
        image.SetSprite(sprite);
        image.SetCatchesTouches(false);
        image.Rect()->Place({0.5f, 0.5f}, {0.0f, 0.0f}, glm::vec2(size));
        image.SetAlpha(0.0f);
        Piece piece;
        piece.image = &image;
        pieces_.push_back(piece);
    }
}

void UiBurst::Play(glm::vec2 at) {
    const size_t palette = colors.empty() ? 1 : colors.size();
    for (size_t i = 0; i < pieces_.size(); ++i) {
        Piece& p = pieces_[i];
        // The angle is straight up plus or minus spread degrees: a spread of 60 gives 30 to 150.
        // Each piece makes four draws, and changing their order changes the pattern.
        const float angle = (90.0f + (Next() - 0.5f) * 2.0f * spread) * kPi / 180.0f;
        const float v = speed * (0.45f + 0.55f * Next());
        p.position = at;
        p.velocity = {Engine::StableMath::Cos(angle) * v, Engine::StableMath::Sin(angle) * v};
        p.age = 0;
        p.life = life * (0.7f + 0.5f * Next());
        p.size = size * (0.6f + 0.8f * Next());
        if (p.image) {
            glm::vec4 c = colors.empty() ? glm::vec4(1.0f) : colors[i % palette];
            p.image->SetColor(c);
            p.image->Rect()->SetSize(glm::vec2(p.size));
            p.image->Rect()->SetAnchoredPosition(p.position);
        }
    }
}

bool UiBurst::Playing() const {
    return std::any_of(pieces_.begin(), pieces_.end(),
                       [](const Piece& p) { return p.age < p.life; });
}

void UiBurst::OnFrame() {
    const float dt = Engine::Clock::UnscaledDeltaTime();
    for (Piece& p : pieces_) {
        if (p.age >= p.life) {
            continue;
        }
        // Capping the age at life makes the last step land on exactly 1, so the piece ends fully
        // transparent before it is skipped.
        p.age = std::min(p.life, p.age + dt);
        p.velocity.y -= gravity * dt;
        // Drag takes 3% of the speed at a dt of 0.02; the floor stops a long frame from reversing
        // the motion.
        p.velocity *= std::max(0.0f, 1.0f - 1.5f * dt);
        p.position += p.velocity * dt;
        if (!p.image) {
            continue;
        }
        const float t = p.age / p.life;
        p.image->Rect()->SetAnchoredPosition(p.position);
        // Full until the last third, then gone; shrinking a little as it fades.
        const float fade = t < 0.65f ? 1.0f : std::max(0.0f, (1.0f - t) / 0.35f);
        p.image->SetAlpha(p.age >= p.life ? 0.0f : fade);
        p.image->Object().GetTransform().SetLocalScale(glm::vec3(0.6f + 0.4f * fade));
    }
}

void UiBurst::OnDisabled() {
    for (Piece& p : pieces_) {
        // Ageing the pieces to their end makes Playing false and keeps them from resuming when
        // enabled again.
        p.age = p.life;
        if (p.image) {
            p.image->SetAlpha(0.0f);
        }
    }
}

}  // namespace Korvex
