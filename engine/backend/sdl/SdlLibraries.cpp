/*
 * Counts users so that the first Acquire starts SDL_ttf and SDL_image and the last Release stops
 * both; a failed Acquire leaves the count at zero.
 */
#include "engine/backend/sdl/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace Engine::SdlDetail {

namespace {
int users = 0;
}

bool SdlLibraries::Acquire(std::string& error) {
    if (users > 0) {
        ++users;
        return true;
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf did not start: ") + TTF_GetError();
        return false;
    }
    if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
        error = std::string("SDL_image did not start: ") + IMG_GetError();
        // SDL_ttf is already running here and must not outlive the failed start.
        TTF_Quit();
        return false;
    }
    users = 1;
    return true;
}

void SdlLibraries::Release() {
    if (users > 0 && --users == 0) {
        IMG_Quit();
        TTF_Quit();
    }
}

}  // namespace Engine::SdlDetail
