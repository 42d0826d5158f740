#pragma once

// The side of the combat screen a display stands on: the player's on the left, the enemy's on
// the right (mirrored).
enum EWidgetOrientation : int
{
    WIDGET_ORIENTATION_NONE = 0,
    WIDGET_ORIENTATION_LEFT = 1,
    WIDGET_ORIENTATION_RIGHT = 2,
};
