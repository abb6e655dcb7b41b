#pragma once
#include <string>

namespace Engine {
class StateDigest;
}

namespace Lanehold {

// What a replay compares of the game, every time a recording keeps its state: the player's
// stats (with the tap button's combo), the chapter and level counters, the wave's counts, the
// stored coins, the screen, the number of enemies and heroes, the position and health of every
// live enemy, the position of every hero, and the random source. Each is one part of the digest
// under a short code, in that order; Describe turns a code back into words for the divergence
// message.
class GameStateDigest {
  public:
    static void Fill(Engine::StateDigest& digest);
    // "e17p" -> "enemy 17 position", "stats" -> "player stats", ...
    static std::string Describe(const std::string& code);
};

}  // namespace Lanehold
