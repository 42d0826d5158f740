#pragma once

// Which pair of slider buttons an item list shows.
enum EScrollButtonPosition
{
    SCROLL_BUTTON_POSITION_CENTER = 0, // "SliderCenterUp" and "SliderCenterDown"
    SCROLL_BUTTON_POSITION_SIDE = 1,   // "SliderSideUp" and "SliderSideDown"
};
