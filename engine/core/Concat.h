#pragma once
#include <string>
#include <string_view>

namespace Engine {

// `head` followed by `tail` as a new string. Written front to back on purpose: `"+" + text` on a
// temporary inserts at the front, and GCC 12 at -O3 reports a false overlap there (-Wrestrict)
// that a warning-clean Release build cannot have.
inline std::string Concat(std::string_view head, std::string_view tail) {
    std::string text;
    text.reserve(head.size() + tail.size());
    text.append(head).append(tail);
    return text;
}

}  // namespace Engine
