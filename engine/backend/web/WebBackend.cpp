/*
 * Runs the game's window side on a browser canvas. Open creates the WebGL context, builds fonts,
 * renderer, images and painter over one shared set of textures, then registers listeners that hold
 * a raw pointer to the Impl. Those listeners turn mouse, wheel, touch and key events into
 * interface input as they arrive, scaling positions by the ratio that Measure last stored. Each
 * frame, PollInput measures the canvas again, FrameDelta gives the seconds to advance, and Present
 * paints the world, submits it and updates the sound.
 */
#include "engine/backend/web/WebBackend.h"

#include <cmath>
#include <cstring>

#include <GLES2/gl2.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include "engine/backend/draw/FramePainter.h"
#include "engine/backend/web/GlRenderer.h"
#include "engine/backend/web/GlTextures.h"
#include "engine/backend/web/StbFonts.h"
#include "engine/backend/web/StbImages.h"
#include "engine/backend/web/WebAudio.h"
#include "engine/ui/Display.h"
#include "engine/ui/Input.h"
#include "engine/ui/KeyShortcut.h"
#include "engine/ui/System.h"

namespace Engine {

namespace {

constexpr const char* kCanvas = "#canvas";

}  // namespace

// Members are destroyed in reverse order, so `textures` stays above the fonts, images and renderer
// that were given a reference to it.
struct WebBackend::Impl {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    WebDetail::GlTextures textures;
    std::unique_ptr<WebDetail::StbImages> images;
    std::unique_ptr<WebDetail::StbFonts> fonts;
    std::unique_ptr<WebDetail::GlRenderer> renderer;
    std::unique_ptr<Draw::FramePainter> painter;
    std::unique_ptr<WebDetail::WebAudio> audio;
    // Above zero, FrameDelta returns exactly this and no audio is made; zero or less means real
    // time.
    double fixedDelta = 0;
    // Time of the previous FrameDelta call in seconds; 0 until the first call.
    double last = 0;
    int width = 1, height = 1;
    double ratio = 1;  // device pixels per CSS pixel
    // Set by a left press on the canvas, so that a release is passed on only when its press was.
    bool mouseDown = false;

    // Matches the canvas's pixels to its size on the page at the device pixel ratio.
    void Measure() {
        double cssW = 0, cssH = 0;
        emscripten_get_element_css_size(kCanvas, &cssW, &cssH);
        ratio = emscripten_get_device_pixel_ratio();
        // A canvas 412.5 CSS pixels wide at ratio 2 gets 825 device pixels. The floor of 1 keeps a
        // collapsed or hidden canvas from giving a zero size.
        const int w = std::max(1, static_cast<int>(std::lround(cssW * ratio)));
        const int h = std::max(1, static_cast<int>(std::lround(cssH * ratio)));
        // Setting a canvas's size clears it and reallocates its buffer, even to the same size, so
        // this happens only on a real change.
        if (w != width || h != height) {
            width = w;
            height = h;
            emscripten_set_canvas_element_size(kCanvas, w, h);
        }
        Ui::Display::SetSize(width, height);
    }
    // Events arrive in CSS pixels and the interface works in device pixels: at ratio 2, (100, 50)
    // becomes (200, 100).
    glm::vec2 ToPixels(long x, long y) const {
        return glm::vec2(static_cast<float>(x * ratio), static_cast<float>(y * ratio));
    }
};

namespace {

EM_BOOL OnMouse(int type, const EmscriptenMouseEvent* e, void* data) {
    auto* impl = static_cast<WebBackend::Impl*>(data);
    const glm::vec2 p = impl->ToPixels(e->targetX, e->targetY);
    switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            // Only the left button acts as a pointer; the others are swallowed without a press.
            if (e->button == 0) {
                impl->mouseDown = true;
                Ui::Input::PushPress(0, p);
            }
            break;
        case EMSCRIPTEN_EVENT_MOUSEUP:
            // Mouse-up is listened for on the whole window, so a drag that ends outside the canvas
            // still releases. The flag filters out clicks that began elsewhere on the page.
            if (e->button == 0 && impl->mouseDown) {
                impl->mouseDown = false;
                Ui::Input::PushRelease(0, p);
            }
            break;
        default:
            Ui::Input::PushMove(0, p);
            break;
    }
    return EM_TRUE;
}

EM_BOOL OnWheel(int, const EmscriptenWheelEvent* e, void* data) {
    // Deltas are divided by -100, so a browser delta of 100 downwards becomes -1.
    auto* impl = static_cast<WebBackend::Impl*>(data);
    // Browsers scroll down with positive deltas; the interface scrolls up with positive ones.
    Ui::Input::PushWheel(
        impl->ToPixels(e->mouse.targetX, e->mouse.targetY),
        glm::vec2(static_cast<float>(e->deltaX / -100.0), static_cast<float>(e->deltaY / -100.0)));
    return EM_TRUE;
}

EM_BOOL OnTouch(int type, const EmscriptenTouchEvent* e, void* data) {
    auto* impl = static_cast<WebBackend::Impl*>(data);
    // The event lists the fingers still down as well as those it is about; without the isChanged
    // test, a second finger's touch would press the first one again.
    for (int i = 0; i < e->numTouches; ++i) {
        const EmscriptenTouchPoint& t = e->touches[i];
        if (!t.isChanged) {
            continue;
        }
        // Fingers are pointers 1 and up; the mouse is 0.
        const int id = 1 + static_cast<int>(t.identifier % 1000);
        const glm::vec2 p = impl->ToPixels(t.targetX, t.targetY);
        if (type == EMSCRIPTEN_EVENT_TOUCHSTART) {
            Ui::Input::PushPress(id, p);
        } else if (type == EMSCRIPTEN_EVENT_TOUCHMOVE) {
            Ui::Input::PushMove(id, p);
        } else {
            // Touch end and touch cancel both land here, so a finger the browser takes away does
            // not stay pressed.
            Ui::Input::PushRelease(id, p);
        }
    }
    // Handled: the browser makes no mouse events of them, nor scrolls or zooms.
    return EM_TRUE;
}

// The return value decides who gets the key: EM_TRUE suppresses the browser's own action, EM_FALSE
// leaves the key to the page.
EM_BOOL OnKey(int, const EmscriptenKeyboardEvent* e, void*) {
    const std::string_view key = e->key;
    // While a field wants text, this branch always returns, so typing "1" enters a digit and never
    // queues the Digit1 shortcut.
    if (Ui::System::WantsTextInput()) {
        if (key == "Backspace") {
            Ui::Input::PushKey(Ui::TextKey::Backspace);
        } else if (key == "Enter") {
            Ui::Input::PushKey(Ui::TextKey::Enter);
        } else if (key == "Escape") {
            Ui::Input::PushKey(Ui::TextKey::Escape);
        } else if (!e->ctrlKey && !e->metaKey && !e->altKey && std::strlen(e->key) > 0 &&
                   std::strlen(e->key) <= 4 && static_cast<unsigned char>(e->key[0]) >= 0x20 &&
                   key != "Dead") {
            Ui::Input::PushText(e->key);  // one character, in UTF-8
        } else {
            // Combinations such as Ctrl+C end here and keep their browser meaning.
            return EM_FALSE;
        }
        return EM_TRUE;
    }
    // A held key queues its shortcut once. Text input above does take repeats, so holding
    // Backspace goes on deleting.
    if (e->repeat) {
        return EM_FALSE;
    }
    if (key == "Escape" || key == "GoBack") {
        Ui::KeyShortcut::Queue(Ui::ShortcutKey::Escape);
    } else if (key == " ") {
        Ui::KeyShortcut::Queue(Ui::ShortcutKey::Space);
    } else if (key == "1") {
        Ui::KeyShortcut::Queue(Ui::ShortcutKey::Digit1);
    } else if (key == "2") {
        Ui::KeyShortcut::Queue(Ui::ShortcutKey::Digit2);
    } else if (key == "3") {
        Ui::KeyShortcut::Queue(Ui::ShortcutKey::Digit3);
    } else {
        return EM_FALSE;
    }
    return EM_TRUE;
}

}  // namespace

// Each early return happens before any listener is registered, so dropping the half-built Impl
// leaves no callback pointing at it.
std::unique_ptr<WebBackend> WebBackend::Open(const std::string& fontFile, double fixedDelta,
                                             std::string& error) {
    auto impl = std::make_unique<Impl>();
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    // Kept after presenting, so a test can read back the frame it sees.
    attributes.preserveDrawingBuffer = EM_TRUE;
    impl->context = emscripten_webgl_create_context(kCanvas, &attributes);
    // Emscripten reports failure as zero or a negative result code; valid handles are positive.
    if (impl->context <= 0) {
        error = "this browser cannot draw WebGL on the page";
        return nullptr;
    }
    // GL calls act on the current context, so this comes before the fonts and renderer are set up.
    emscripten_webgl_make_context_current(impl->context);
    impl->fonts = WebDetail::StbFonts::Open(impl->textures, fontFile, error);
    if (!impl->fonts) {
        return nullptr;
    }
    impl->renderer = WebDetail::GlRenderer::Create(impl->textures, error);
    if (!impl->renderer) {
        return nullptr;
    }
    impl->images = std::make_unique<WebDetail::StbImages>(impl->textures);
    // The painter is given references to the images and fonts, so both must exist first and
    // outlive it.
    impl->painter = std::make_unique<Draw::FramePainter>(*impl->images, *impl->fonts);
    impl->fixedDelta = fixedDelta;
    // A page that plays as a headless run does (fixed frames) is silent, as that run is.
    if (fixedDelta <= 0) {
        impl->audio = std::make_unique<WebDetail::WebAudio>();
    }
    // Sets the real ratio and size before the first event or frame can use them; until here they
    // are the placeholder 1s.
    impl->Measure();

    // Moving the unique_ptr into the backend does not move the Impl itself, so this address stays
    // valid for the listeners.
    Impl* data = impl.get();
    emscripten_set_mousedown_callback(kCanvas, data, EM_TRUE, OnMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, OnMouse);
    emscripten_set_mousemove_callback(kCanvas, data, EM_TRUE, OnMouse);
    emscripten_set_wheel_callback(kCanvas, data, EM_TRUE, OnWheel);
    emscripten_set_touchstart_callback(kCanvas, data, EM_TRUE, OnTouch);
    emscripten_set_touchmove_callback(kCanvas, data, EM_TRUE, OnTouch);
    emscripten_set_touchend_callback(kCanvas, data, EM_TRUE, OnTouch);
    emscripten_set_touchcancel_callback(kCanvas, data, EM_TRUE, OnTouch);
    // Keys are taken from the window because a canvas receives them only while it has focus.
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, data, EM_TRUE, OnKey);
    return std::unique_ptr<WebBackend>(new WebBackend(std::move(impl)));
}

WebBackend::WebBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

WebBackend::~WebBackend() {
    // Listeners go first, since they hold the raw Impl pointer. The painter is then dropped before
    // the images and fonts it refers to, which go with the Impl.
    emscripten_html5_remove_all_event_listeners();
    impl_->painter.reset();
    impl_->renderer.reset();
}

// Measuring every frame picks up resizes, rotation and zoom without a resize listener.
bool WebBackend::PollInput() {
    // The browser delivered this frame's events to the callbacks before the animation frame.
    impl_->Measure();
    return true;
}

double WebBackend::FrameDelta() {
    // emscripten_get_now counts milliseconds; everything here is in seconds.
    const double now = emscripten_get_now() / 1000.0;
    // Used for the first real-time frame, which has no earlier time to subtract. After that, calls
    // at 2.000 and 2.016 give 0.016. A long pause is returned whole, not capped here.
    double delta = 1.0 / 60.0;
    if (impl_->fixedDelta > 0) {
        delta = impl_->fixedDelta;
    } else if (impl_->last > 0) {
        delta = now - impl_->last;
    }
    impl_->last = now;
    return delta;
}

// Paints at the size PollInput last measured and submits at that same size, so the two agree
// within a frame. `audio` is null when frames are fixed.
void WebBackend::Present(World& world) {
    impl_->renderer->Submit(impl_->painter->Paint(world, impl_->width, impl_->height), impl_->width,
                            impl_->height);
    if (impl_->audio) {
        impl_->audio->Update();
    }
}

int WebBackend::Width() const {
    return impl_->width;
}
int WebBackend::Height() const {
    return impl_->height;
}
uint64_t WebBackend::Fingerprint() const {
    return impl_->painter->Fingerprint();
}

}  // namespace Engine
