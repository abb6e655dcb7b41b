#pragma once
#include <string>
#include <string_view>

namespace Engine {

// The physics and render layers by name. Numbers are fixed so that stored masks stay valid.
class LayerTable {
  public:
    static constexpr int kCount = 32;
    // -1 for a name that is not in the table.
    static int NameToLayer(std::string_view name);
    static std::string_view LayerToName(int layer);
    static int Mask(int layer) { return layer >= 0 && layer < kCount ? 1 << layer : 0; }
    static constexpr int kEverything = -1;
};

}  // namespace Engine
