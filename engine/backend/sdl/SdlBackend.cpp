/*
 * Runs the game in an SDL window: opens it, feeds its events to the user interface, and draws,
 * shows and paces frames. Open fills an Impl step by step, and its destructor undoes whatever part
 * was reached. PollInput and Present work together through stillFrames: Present counts unchanged
 * pictures, and PollInput sleeps on the event queue once there are enough of them and the game
 * allows it. CaptureNextFrame leaves a file path that the next Present consumes.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <string_view>

#include "engine/backend/sdl/AudioMixer.h"
#include "engine/backend/sdl/FrameRenderer.h"
#include "engine/backend/sdl/RgbaImage.h"
#include "engine/backend/sdl/RumbleOutput.h"
#include "engine/backend/sdl/SdlLibraries.h"
#include "engine/core/Log.h"
#include "engine/media/Haptics.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/System.h"

namespace Engine {

// Owns everything opened for the window. The flags libraries and video record which steps
// succeeded, so the destructor can also clean up after a failed Open.
struct SdlBackend::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<SdlDetail::FrameRenderer> frame;
    std::unique_ptr<SdlDetail::AudioMixer> mixer;
    std::unique_ptr<SdlDetail::RumbleOutput> rumble;
    // Counter value at the last FrameDelta call; 0 means there has been none yet.
    Uint64 lastCounter = 0;
    // Pacing: when the last frame was handed over and how long a refresh of the display lasts.
    Uint64 frameDone = 0;
    double refreshSeconds = 1.0 / 60.0;
    // Resting: frames in a row that drew the same picture with no input in between.
    uint64_t lastPicture = 0;
    int stillFrames = 0;
    int sleepTimeout = Ui::Display::kNeverSleep;  // SDL keeps the screen on unless told
    bool libraries = false;
    bool video = false;
    // Whether text input is currently on in SDL. It also decides if key presses go to the edited
    // field or become shortcuts.
    bool textInput = false;

    ~Impl() {
        // Haptics keeps a raw pointer to the output, so it is cleared before the object dies. The
        // comparison leaves an output that someone else has set in the meantime untouched.
        if (rumble && Haptics::Output() == rumble.get()) {
            Haptics::SetOutput(nullptr);
        }
        // Rumble, mixer and frame renderer go first, while SDL and the renderer they may use still
        // exist; then the renderer, its window, the libraries and the video subsystem follow.
        rumble.reset();
        mixer.reset();
        frame.reset();
        if (renderer) {
            SDL_DestroyRenderer(renderer);
        }
        if (window) {
            SDL_DestroyWindow(window);
        }
        if (libraries) {
            SdlDetail::SdlLibraries::Release();
        }
        if (video) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        }
        // The last subsystem gone: SDL_Quit releases what SDL set up for all of them.
        if (SDL_WasInit(SDL_INIT_EVERYTHING) == 0) {
            SDL_Quit();
        }
    }

    // Window coordinates to renderer pixels (they differ on high-density displays).
    glm::vec2 ToPixels(float x, float y) const {
        // Scales by the ratio of output pixels to window units. In a window 800 units wide with
        // 1600 pixels of output, x = 100 becomes 200. The starting values of 1 and the checks on
        // the window size prevent a division by zero.
        int ww = 1, wh = 1, pw = 1, ph = 1;
        SDL_GetWindowSize(window, &ww, &wh);
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        return {x * static_cast<float>(pw) / static_cast<float>(ww > 0 ? ww : 1),
                y * static_cast<float>(ph) / static_cast<float>(wh > 0 ? wh : 1)};
    }
    glm::vec2 FingerToPixels(float nx, float ny) const {
        // SDL reports finger positions as fractions of the window, so the output size alone is
        // enough: 0.5 across 1080 pixels gives 540.
        int pw = 1, ph = 1;
        SDL_GetRendererOutputSize(renderer, &pw, &ph);
        return {nx * static_cast<float>(pw), ny * static_cast<float>(ph)};
    }
};

SdlBackend::SdlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlBackend::~SdlBackend() = default;

std::unique_ptr<SdlBackend> SdlBackend::Open(const WindowSettings& settings, std::string& error,
                                             OpenFailure& failure) {
    // Holds for each failure that does not name a more specific reason below; None is set only
    // once everything has succeeded.
    failure = OpenFailure::Other;
    auto impl = std::make_unique<Impl>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no display for a window: ") + SDL_GetError();
        failure = OpenFailure::NoDisplay;
        return nullptr;
    }
    // Set right after the subsystem started, so that every later return quits it through the
    // destructor of Impl.
    impl->video = true;
    // Without a display SDL falls back to drivers that draw nowhere; a window nobody can see
    // would run for ever, so that is no window at all.
    const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    if (driver.empty() || driver == "offscreen" || driver == "dummy") {
        error =
            "no display for a window (DISPLAY and WAYLAND_DISPLAY name none that answers; "
            "the video driver would be \"" +
            std::string(driver) + "\"): --headless and --screenshot run without one";
        failure = OpenFailure::NoDisplay;
        return nullptr;
    }
    if (!SdlDetail::SdlLibraries::Acquire(error)) {
        return nullptr;
    }
    impl->libraries = true;
    impl->window = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                    SDL_WINDOWPOS_CENTERED, settings.width, settings.height,
                                    SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!impl->window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        failure = OpenFailure::NoDisplay;
        return nullptr;
    }
    if (!settings.icon.empty()) {
        // A missing icon costs nothing but the picture: the window opens all the same.
        if (SDL_Surface* icon = IMG_Load(settings.icon.c_str())) {
            SDL_SetWindowIcon(impl->window, icon);
            SDL_FreeSurface(icon);
        }
    }
    const Uint32 vsync = settings.vsync ? SDL_RENDERER_PRESENTVSYNC : 0;
    impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_ACCELERATED | vsync);
    if (!impl->renderer) {
        // Without an accelerated renderer the window falls back to SDL's software one. No vsync is
        // requested there, so the pacing in Present limits the frame rate.
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!impl->renderer) {
        error = std::string("cannot draw into the window: ") + SDL_GetError();
        return nullptr;
    }
    impl->frame = SdlDetail::FrameRenderer::Create(impl->renderer, settings.font, error);
    if (!impl->frame) {
        // Any failure of the frame renderer is reported as a font failure, which OpenWindow turns
        // into the bad-input status.
        failure = OpenFailure::Font;
        return nullptr;
    }
    if (settings.audio) {
        std::string why;
        impl->mixer = SdlDetail::AudioMixer::Open(why);
        // A missing audio output does not stop the window from opening. The mixer stays null,
        // which HasAudio reports and Present checks before updating it.
        if (!impl->mixer) {
            Log::Warning("[Audio] no audio output (" + why + "); the game runs silent");
        }
    }
    impl->rumble = SdlDetail::RumbleOutput::Open();
    // Registers a raw pointer while Impl keeps ownership; the destructor withdraws it.
    Haptics::SetOutput(impl->rumble.get());
    const int displayIndex = SDL_GetWindowDisplayIndex(impl->window);
    float ddpi = 0;
    if (SDL_GetDisplayDPI(displayIndex, &ddpi, nullptr, nullptr) == 0) {
        Ui::Display::SetDpi(ddpi);
    }
    // Where vsync does not hold (under Xvfb, or a driver that ignores it), frames are paced to
    // the refresh rate the display reports, 60 Hz when it reports none.
    SDL_DisplayMode mode;
    // Rates outside 24 to 500 Hz, including the 0 SDL gives for an unknown rate, leave the default
    // of 1/60 s in place. A 144 Hz display gives a period of about 6.94 ms.
    if (SDL_GetCurrentDisplayMode(displayIndex, &mode) == 0 && mode.refresh_rate >= 24 &&
        mode.refresh_rate <= 500) {
        impl->refreshSeconds = 1.0 / mode.refresh_rate;
        Ui::Display::SetRefresh({static_cast<uint32_t>(mode.refresh_rate), 1});
    }
    int pw = settings.width, ph = settings.height;
    // The layout needs the size in renderer pixels, which exceeds the requested window size on
    // high-density displays. The requested size stands in if the query fails.
    SDL_GetRendererOutputSize(impl->renderer, &pw, &ph);
    Ui::Display::SetSize(pw, ph);
    // SDL starts with text input on; it is on only while an input field is being edited.
    SDL_StopTextInput();
    failure = OpenFailure::None;
    return std::unique_ptr<SdlBackend>(new SdlBackend(std::move(impl)));
}

bool SdlBackend::HasAudio() const {
    return impl_->mixer != nullptr;
}

void SdlBackend::CaptureNextFrame(std::filesystem::path file) {
    capture_ = std::move(file);
    // Resets the result of any earlier capture, so CaptureWritten and CaptureError speak of this
    // request alone.
    captureWritten_ = false;
    captureError_.clear();
}

// Brings SDL's text input and screen saver in line with what the interface wants, then empties the
// event queue. Returns false once a quit was seen, and keeps doing so because quit_ is not cleared
// here.
bool SdlBackend::PollInput() {
    const bool wantsText = Ui::System::WantsTextInput();
    // SDL is called only when the wish changes, not on every poll.
    if (wantsText != impl_->textInput) {
        impl_->textInput = wantsText;
        if (wantsText) {
            SDL_StartTextInput();
        } else {
            SDL_StopTextInput();
        }
    }
    if (Ui::Display::SleepTimeout() != impl_->sleepTimeout) {
        impl_->sleepTimeout = Ui::Display::SleepTimeout();
        // The timeout's length is not passed on: kNeverSleep holds the screen saver off, and any
        // other value leaves sleeping to the system.
        if (impl_->sleepTimeout == Ui::Display::kNeverSleep) {
            SDL_DisableScreenSaver();
        } else {
            SDL_EnableScreenSaver();
        }
    }
    // At rest the window sleeps until something happens, or for a while at most so that the
    // game's own clocks still move on.
    SDL_Event e;
    // The checks run in this order so that an unset mayRest_ is not called and the game is asked
    // only after enough still frames.
    const bool resting = mayRest_ && impl_->stillFrames >= kStillFramesToRest && mayRest_();
    bool any = false;
    // The first event may be waited for; the rest are polled, so one wake-up handles the whole
    // queue without sleeping again. When the wait times out, have is 0 and the loop body is
    // skipped.
    for (int have = resting ? SDL_WaitEventTimeout(&e, kRestWaitMilliseconds) : SDL_PollEvent(&e);
         have; have = SDL_PollEvent(&e)) {
        any = true;
        switch (e.type) {
            case SDL_CONTROLLERDEVICEADDED:
            case SDL_CONTROLLERDEVICEREMOVED:
                impl_->rumble->OnEvent(e);
                break;
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                // Closing the window ends the run directly, without depending on a separate quit
                // event.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    quit_ = true;
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                // Touches come as finger events; the mouse copies SDL makes of them are skipped.
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT) {
                    const glm::vec2 p = impl_->ToPixels(static_cast<float>(e.button.x),
                                                        static_cast<float>(e.button.y));
                    if (e.type == SDL_MOUSEBUTTONDOWN) {
                        Ui::Input::PushPress(0, p);
                    } else {
                        Ui::Input::PushRelease(0, p);
                    }
                }
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) {
                    Ui::Input::PushMove(0, impl_->ToPixels(static_cast<float>(e.motion.x),
                                                           static_cast<float>(e.motion.y)));
                }
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID) {
                    int mx = 0, my = 0;
                    // The pointer position is asked from SDL in window coordinates, so it needs
                    // the same conversion to pixels as a click.
                    SDL_GetMouseState(&mx, &my);
                    Ui::Input::PushWheel(
                        impl_->ToPixels(static_cast<float>(mx), static_cast<float>(my)),
                        glm::vec2(e.wheel.preciseX, e.wheel.preciseY));
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                // Fingers are pointers 1 and up; the mouse is 0.
                const int id = 1 + static_cast<int>(e.tfinger.fingerId % 1000);
                const glm::vec2 p = impl_->FingerToPixels(e.tfinger.x, e.tfinger.y);
                if (e.type == SDL_FINGERDOWN) {
                    Ui::Input::PushPress(id, p);
                } else if (e.type == SDL_FINGERUP) {
                    Ui::Input::PushRelease(id, p);
                } else {
                    Ui::Input::PushMove(id, p);
                }
                break;
            }
            case SDL_TEXTINPUT:
                // Text that was still queued when editing ended is dropped.
                if (impl_->textInput) {
                    Ui::Input::PushText(e.text.text);
                }
                break;
            case SDL_KEYDOWN:
                if (!impl_->textInput) {
                    // A held key triggers its shortcut once, since SDL marks the repeated events.
                    // While a field is edited repeats do pass, so holding backspace goes on
                    // deleting.
                    if (e.key.repeat == 0) {
                        PushShortcut(e.key.keysym.sym);
                    }
                } else {
                    // Keys that produce characters are ignored here because they arrive as
                    // SDL_TEXTINPUT; handling them twice would double the text.
                    switch (e.key.keysym.sym) {
                        case SDLK_BACKSPACE:
                            Ui::Input::PushKey(Ui::TextKey::Backspace);
                            break;
                        case SDLK_RETURN:
                        case SDLK_KP_ENTER:
                            Ui::Input::PushKey(Ui::TextKey::Enter);
                            break;
                        case SDLK_ESCAPE:
                            Ui::Input::PushKey(Ui::TextKey::Escape);
                            break;
                        default:
                            break;
                    }
                }
                break;
            default:
                break;
        }
    }
    if (any) {
        // Any event, even one not handled above, ends the rest, and the still frames are counted
        // afresh. After a mere timeout the count stands, so the next poll may sleep again.
        impl_->stillFrames = 0;
    }
    return !quit_;
}

// Translates the few keys that serve as shortcuts and ignores the others. The Android back key
// counts as Escape, and keypad digits count as the ones in the top row.
void SdlBackend::PushShortcut(int keycode) {
    switch (keycode) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            Ui::KeyShortcut::Queue(Ui::ShortcutKey::Escape);
            break;
        case SDLK_SPACE:
            Ui::KeyShortcut::Queue(Ui::ShortcutKey::Space);
            break;
        case SDLK_1:
        case SDLK_KP_1:
            Ui::KeyShortcut::Queue(Ui::ShortcutKey::Digit1);
            break;
        case SDLK_2:
        case SDLK_KP_2:
            Ui::KeyShortcut::Queue(Ui::ShortcutKey::Digit2);
            break;
        case SDLK_3:
        case SDLK_KP_3:
            Ui::KeyShortcut::Queue(Ui::ShortcutKey::Digit3);
            break;
        default:
            break;
    }
}

double SdlBackend::FrameDelta() {
    const Uint64 now = SDL_GetPerformanceCounter();
    // The first call has no earlier time to measure from and reports one frame at 60 Hz. Later
    // calls return the measured time since the previous call, however long, including any rest in
    // PollInput.
    double delta = 1.0 / 60.0;
    if (impl_->lastCounter != 0) {
        delta = static_cast<double>(now - impl_->lastCounter) /
                static_cast<double>(SDL_GetPerformanceFrequency());
    }
    impl_->lastCounter = now;
    return delta;
}

// Draws the frame, serves a pending capture, updates the still-frame count, shows the picture and
// then waits out the frame's time. The size is queried each time because the window can be
// resized.
void SdlBackend::Present(World& world) {
    int w = 1, h = 1;
    SDL_GetRendererOutputSize(impl_->renderer, &w, &h);
    impl_->frame->Render(world, w, h);
    if (!capture_.empty()) {
        // Read before presenting: the back buffer is undefined afterwards.
        RgbaImage image;
        image.width = w;
        image.height = h;
        image.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32,
                                 image.pixels.data(), w * 4) != 0) {
            captureError_ = std::string("cannot read the window: ") + SDL_GetError();
        } else {
            captureWritten_ = WritePng(capture_, image, captureError_);
        }
        // Cleared after a failure too, so each request is tried once and the following frames are
        // not captured.
        capture_.clear();
    }
    // Comparing hashes of what was drawn avoids reading pixels back. The first frame of a new
    // picture sets the count to 0, and each repeat adds one.
    const uint64_t picture = impl_->frame->Fingerprint();
    if (picture == impl_->lastPicture) {
        ++impl_->stillFrames;
    } else {
        impl_->stillFrames = 0;
        impl_->lastPicture = picture;
    }
    SDL_RenderPresent(impl_->renderer);
    if (impl_->mixer) {
        impl_->mixer->Update();
    }
    // With vsync holding, presenting waited for the display and there is nothing left to wait
    // for; without it, wait out the rest of the refresh instead of drawing frames nobody sees.
    // A frame-rate target below the refresh makes the wait that much longer.
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    const int target = Ui::Display::TargetFrameRate();
    // The longer period wins. On a 60 Hz display a target of 30 gives 1/30 s, while a target of
    // 120 stays at 1/60 s; zero or less means no target.
    const double period =
        target > 0 ? std::max(impl_->refreshSeconds, 1.0 / target) : impl_->refreshSeconds;
    // The first frame has no earlier hand-over to measure from, so it is not delayed.
    if (impl_->frameDone != 0) {
        const double spent =
            static_cast<double>(SDL_GetPerformanceCounter() - impl_->frameDone) / frequency;
        const double left = period - spent;
        // SDL_Delay takes whole milliseconds and the cast rounds down: 9.7 ms left waits 9.
        // Remainders of up to 1 ms are not waited for.
        if (left > 0.001) {
            SDL_Delay(static_cast<Uint32>(left * 1000.0));
        }
    }
    // Taken after the delay, so the next frame's period starts where this one's wait ended and
    // covers input, game logic and drawing.
    impl_->frameDone = SDL_GetPerformanceCounter();
}

}  // namespace Engine
