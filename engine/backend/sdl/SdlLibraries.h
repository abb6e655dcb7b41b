#pragma once
#include <string>

namespace Engine::SdlDetail {

// SDL_ttf and SDL_image are started once for the program and kept while any renderer lives.
class SdlLibraries {
  public:
    // False (with the reason) when a library does not start.
    static bool Acquire(std::string& error);
    static void Release();
};

}  // namespace Engine::SdlDetail
