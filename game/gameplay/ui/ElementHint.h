#pragma once
#include <string>

#include "game/gameplay/common/ElementType.h"

// The words that teach the element cycle, in the elements' own colours (rich text).
namespace ElementHint {

// "Strong against Ice" for a Fire hero; empty text for an element that beats nothing.
std::string StrongAgainst(ElementType element);
// The element's name in its colour.
std::string Coloured(ElementType element);

}  // namespace ElementHint
