#include "engine/ui/Display.h"

#include "engine/core/ProcessReset.h"

namespace Engine::Ui {

void Display::SetSize(int width, int height) {
    width_ = width < 1 ? 1 : width;
    height_ = height < 1 ? 1 : height;
}

void Display::Reset() {
    width_ = kDefaultWidth;
    height_ = kDefaultHeight;
    dpi_ = kDefaultDpi;
    refresh_ = {};
    targetFrameRate_ = 0;
    sleepTimeout_ = 0;
}

namespace {

// A fresh process's state, for tests (see ProcessReset).
const ProcessReset kReset("Ui::Display", ProcessReset::Stage::Services, [] { Display::Reset(); });

}  // namespace

}  // namespace Engine::Ui
