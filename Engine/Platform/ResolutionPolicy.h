#pragma once

// How the design area is fitted into the window.
enum class ResolutionPolicy
{
    // Stretched to fill the window; the aspect ratio may change.
    EXACT_FIT,
    // Fills the window, cropping what overflows.
    NO_BORDER,
    // Shown whole, letterboxed to the window's aspect ratio.
    SHOW_ALL,
    // The design height fills the window; the width follows the window.
    FIXED_HEIGHT,
    // The design width fills the window; the height follows the window.
    FIXED_WIDTH,
    UNKNOWN,
};
