/*
 * Plays rumble pulses on one open device and follows controllers being plugged in and out. Open
 * starts the SDL subsystems it can and lets FindDevice pick a device, which Pulse then drives.
 * OnEvent searches again when a controller arrives or when the one in use goes away. An empty
 * device_ means there is nothing to pulse, and each method accepts that state.
 */
#include "engine/backend/sdl/RumbleOutput.h"

#include <algorithm>

#include <SDL.h>

namespace Engine::SdlDetail {

// FindDevice sets either haptic or controller, not both; the set pointer decides which SDL call
// Pulse makes. controllerId matters only for a controller.
struct RumbleOutput::Device {
    SDL_Haptic* haptic = nullptr;
    SDL_GameController* controller = nullptr;
    SDL_JoystickID controllerId = -1;
};

std::unique_ptr<RumbleOutput> RumbleOutput::Open() {
    std::unique_ptr<RumbleOutput> output(new RumbleOutput());
    // Either subsystem may be missing on a machine (no input devices, no udev): then there is
    // simply nothing to pulse.
    for (Uint32 system : {SDL_INIT_HAPTIC, SDL_INIT_GAMECONTROLLER}) {
        if (SDL_InitSubSystem(system) == 0) {
            // Records each subsystem that started, so FindDevice searches those alone and the
            // destructor quits exactly what was started here.
            output->subsystems_ |= system;
        }
    }
    output->FindDevice();
    return output;
}

RumbleOutput::~RumbleOutput() {
    // The device has to be closed while its subsystem is still running.
    CloseDevice();
    if (subsystems_ != 0) {
        SDL_QuitSubSystem(subsystems_);
    }
}

void RumbleOutput::CloseDevice() {
    if (!device_) {
        return;
    }
    if (device_->haptic) {
        SDL_HapticClose(device_->haptic);
    }
    if (device_->controller) {
        SDL_GameControllerClose(device_->controller);
    }
    device_.reset();
}

void RumbleOutput::FindDevice() {
    // An open device is kept, so a controller arriving later does not replace it.
    if (device_) {
        return;
    }
    if (subsystems_ & SDL_INIT_HAPTIC) {
        for (int i = 0; i < SDL_NumHaptics(); ++i) {
            SDL_Haptic* haptic = SDL_HapticOpen(i);
            // A device counts only if it supports simple rumble and its rumble effect initialises;
            // otherwise it is closed again and the search moves on.
            if (haptic && SDL_HapticRumbleSupported(haptic) == SDL_TRUE &&
                SDL_HapticRumbleInit(haptic) == 0) {
                device_ = std::make_unique<Device>();
                device_->haptic = haptic;
                return;
            }
            if (haptic) {
                SDL_HapticClose(haptic);
            }
        }
    }
    if (subsystems_ & SDL_INIT_GAMECONTROLLER) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) {
            if (!SDL_IsGameController(i)) {
                continue;
            }
            SDL_GameController* controller = SDL_GameControllerOpen(i);
            if (controller && SDL_GameControllerHasRumble(controller) == SDL_TRUE) {
                device_ = std::make_unique<Device>();
                device_->controller = controller;
                // SDL's removal event carries the instance id, not the index used for opening, so
                // the id is kept for OnEvent to compare.
                device_->controllerId =
                    SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
                return;
            }
            if (controller) {
                SDL_GameControllerClose(controller);
            }
        }
    }
}

void RumbleOutput::Pulse(float strength, int milliseconds) {
    if (!device_) {
        return;
    }
    strength = std::clamp(strength, 0.0f, 1.0f);
    // A zero or negative length becomes 1 ms, which also keeps a negative number from turning into
    // a huge unsigned one.
    const Uint32 length = static_cast<Uint32>(std::max(1, milliseconds));
    if (device_->haptic) {
        SDL_HapticRumblePlay(device_->haptic, strength, length);
        return;
    }
    // Scales 0..1 to the 16-bit motor range, rounding down: 0.5 gives 32767 and 1.0 gives 65535.
    // Both motors get the same value.
    const auto motor = static_cast<Uint16>(strength * 0xFFFF);
    SDL_GameControllerRumble(device_->controller, motor, motor, length);
}

void RumbleOutput::OnEvent(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERDEVICEADDED) {
        FindDevice();
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED && device_ && device_->controller &&
               event.cdevice.which == device_->controllerId) {
        // FindDevice returns early while device_ is set, so the lost controller must be closed
        // before looking for a replacement.
        CloseDevice();
        FindDevice();
    }
}

}  // namespace Engine::SdlDetail
