/*
 * Drives the two ways of running the game, in a window or into a single picture, and turns their
 * outcomes into exit statuses. Each has an opening function, which logs a failure and returns
 * null, and a playing function that steps MainLoop frame by frame. The window run asks the backend
 * to capture its last frame, while the screenshot run draws once after its loop has ended.
 */
#include "engine/backend/sdl/RunModes.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/runtime/MainLoop.h"

namespace Engine {

std::unique_ptr<SdlBackend> OpenWindow(const WindowRunOptions& options, int& status) {
    std::string error;
    SdlBackend::OpenFailure failure;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open(options.window, error, failure);
    if (!backend) {
        Log::Error(error);
        // A missing display and other failures map to their own constants, though kRunNoDisplay
        // and kRunFailed share the value 1; a font failure gives 2.
        status = failure == SdlBackend::OpenFailure::NoDisplay ? kRunNoDisplay
                 : failure == SdlBackend::OpenFailure::Font    ? kRunBadInput
                                                               : kRunFailed;
        return nullptr;
    }
    backend->SetRestAllowed(options.mayRest);
    status = kRunOk;
    return backend;
}

int PlayWindow(MainLoop& loop, SdlBackend& window, const WindowRunOptions& options) {
    int status = kRunOk;
    // Frames count from 1, so with frames = 3 the third pass is the last. Zero or less sets no
    // limit, and the run then ends when RunFrame returns false.
    for (int frame = 1; options.frames <= 0 || frame <= options.frames; ++frame) {
        const bool last = options.frames > 0 && frame == options.frames;
        if (last && !options.screenshot.empty()) {
            // The request goes in before the frame runs, because the backend's Present takes the
            // capture while it draws.
            window.CaptureNextFrame(options.screenshot);
        }
        // Stopping early is a normal end unless a screenshot was asked for, which then could not
        // be taken as requested.
        if (!loop.RunFrame()) {
            if (!options.screenshot.empty()) {
                Log::Error("the window was closed before the screenshot frame");
                status = kRunFailed;
            }
            break;
        }
        if (last && !options.screenshot.empty() && !window.CaptureWritten()) {
            Log::Error(window.CaptureError());
            status = kRunFailed;
        }
    }
    return status;
}

std::unique_ptr<OffscreenRenderer> OpenOffscreen(const ScreenshotRunOptions& options, int& status) {
    std::string error;
    std::unique_ptr<OffscreenRenderer> renderer =
        OffscreenRenderer::Create(options.width, options.height, options.font, error);
    if (!renderer) {
        Log::Error(error);
        status = kRunBadInput;
        return nullptr;
    }
    status = kRunOk;
    return renderer;
}

int PlayScreenshot(MainLoop& loop, World& world, OffscreenRenderer& renderer,
                   const ScreenshotRunOptions& options) {
    // A replay may end the run early (it diverged or its recording ended): the picture is then
    // of its last frame.
    for (int frame = 0; frame < options.frames; ++frame) {
        // The condition is tested after a frame has run, so it can stop the run after the first
        // frame at the earliest. If RunFrame ends the run, it is not asked.
        if (!loop.RunFrame() || (options.until && options.until())) {
            break;
        }
    }
    renderer.Render(world);
    std::string error;
    if (!renderer.SavePng(options.file, error)) {
        Log::Error(error);
        return kRunFailed;
    }
    return kRunOk;
}

}  // namespace Engine
