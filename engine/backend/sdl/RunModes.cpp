#include "engine/backend/sdl/RunModes.h"

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/backend/sdl/OffscreenRenderer.h"
#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/World.h"
#include "engine/ui/Display.h"

namespace Engine {

int RunWindow(World& world, const WindowRunOptions& options, const LoopSetup& setup) {
    std::string error;
    SdlBackend::OpenFailure failure;
    std::unique_ptr<SdlBackend> backend = SdlBackend::Open(options.window, error, failure);
    if (!backend) {
        Log::Error(error);
        return failure == SdlBackend::OpenFailure::NoDisplay ? kRunNoDisplay
               : failure == SdlBackend::OpenFailure::Font    ? kRunBadInput
                                                             : kRunFailed;
    }
    backend->SetRestAllowed(options.mayRest);
    int status = kRunOk;
    {
        MainLoop loop(world, *backend);
        if (setup) {
            setup(loop);
        }
        for (int frame = 1; options.frames <= 0 || frame <= options.frames; ++frame) {
            const bool last = options.frames > 0 && frame == options.frames;
            if (last && !options.screenshot.empty()) {
                backend->CaptureNextFrame(options.screenshot);
            }
            if (!loop.RunFrame()) {
                if (!options.screenshot.empty()) {
                    Log::Error("the window was closed before the screenshot frame");
                    status = kRunFailed;
                }
                break;
            }
            if (last && !options.screenshot.empty() && !backend->CaptureWritten()) {
                Log::Error(backend->CaptureError());
                status = kRunFailed;
            }
        }
        world.Quit();
    }
    return status;
}

int RunScreenshot(World& world, const ScreenshotRunOptions& options, const LoopSetup& setup) {
    std::string error;
    std::unique_ptr<OffscreenRenderer> renderer =
        OffscreenRenderer::Create(options.width, options.height, options.font, error);
    if (!renderer) {
        Log::Error(error);
        return kRunBadInput;
    }
    // The user interface lays out for the picture's size from the first frame.
    Ui::Display::SetSize(options.width, options.height);
    HeadlessBackend backend;
    int status = kRunOk;
    {
        MainLoop loop(world, backend);
        if (setup) {
            setup(loop);
        }
        // A replay may end the run early (it diverged or its recording ended): the picture is
        // then of its last frame.
        for (int frame = 0; frame < options.frames; ++frame) {
            if (!loop.RunFrame() || (options.until && options.until())) {
                break;
            }
        }
        renderer->Render(world);
        if (!renderer->SavePng(options.file, error)) {
            Log::Error(error);
            status = kRunFailed;
        }
        world.Quit();
    }
    return status;
}

}  // namespace Engine
