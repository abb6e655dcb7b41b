#pragma once
#include <string>

#include "engine/ui/Visual.h"

namespace Engine::Ui {

// A live picture the backend renders itself (a hero's model turning in its own view), named by
// a view id the backend knows; tinted by its colour.
class RawImage : public Visual {
  public:
    RawImage() : Visual(true) {}
    VisualKind Kind() const override { return VisualKind::RawImage; }

    const std::string& View() const { return view_; }
    void SetView(std::string view) { view_ = std::move(view); }

  private:
    std::string view_;
};

}  // namespace Engine::Ui
