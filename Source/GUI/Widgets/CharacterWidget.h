#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

// The figure of one character, loaded by name into a character slot. Besides "Show", "Hide" and
// "Idle" its layout may bring special animations (an attack, a swap) that the fight plays once.
class CCharacterWidget : public CWidget
{
public:
    explicit CCharacterWidget(const std::string& fileName);

    void InitTimeline() override;
    // End of any special animation; the figure needs nothing then.
    virtual void OnSpecialAnimEnd();

    // Plays the animation once; false when the timeline lacks it.
    bool PlaySpecialAnimation(const std::string& name);
};
