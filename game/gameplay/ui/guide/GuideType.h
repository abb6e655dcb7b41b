/*
 * Tags guide panels with a kind, so that panels can be selected by it.
 */
#pragma once
#include <cstdint>

enum class GuideType : int32_t {
    Element = 0,
};
