/*
 * Feeds arbitrary bytes to the particle loader through LoadContentInput, whose callback then
 * checks the resulting database against the loader's own report.
 */
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

#include "game/gameplay/data/loaders/ParticlesLoader.h"
#include "tests/fuzz/ContentFuzz.h"

namespace Korvex::Fuzz {

// One input as particles.json. Whatever the bytes, every effect kept is found by its name; a
// file without faults holds every effect the game plays.
inline std::string ParticlesContent(const uint8_t* data, size_t size,
                                    const std::filesystem::path& dir) {
    // Built on the first call and reused for each later input; the empty list means no companion
    // file is named.
    static const ContentInput input{"particles.json", {}, {LoadParticlesContent}};
    return LoadContentInput(input, data, size, dir,
                            [](const GameContent& content, const Engine::ContentReport& report) {
                                const ParticlesDatabase& particles = content.particlesDatabase;
                                // Find only has to return some entry, so two effects sharing a
                                // name both pass.
                                for (const ParticleData& effect : particles.particles) {
                                    Require(particles.Find(effect.particleName) != nullptr,
                                            "effect " + effect.particleName + " not found");
                                }
                                // With faults reported, a missing effect is acceptable. Without
                                // this condition, inputs that the loader rightly faulted would
                                // fail here.
                                if (report.Ok()) {
                                    for (std::string_view name : ParticlesTheGamePlays()) {
                                        Require(particles.Find(std::string(name)) != nullptr,
                                                "a file without faults lacks " + std::string(name));
                                    }
                                }
                            });
}

}  // namespace Korvex::Fuzz
