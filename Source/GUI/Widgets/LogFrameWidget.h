#pragma once

#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetEvent.h"

// The frame around the log text, in an exploration or a combat layout, with
// animated changes between them. It tells the scene when the exploration
// layout comes up and goes away. Its widget state changes only when a show or
// hide animation ends; the base show state machine is not used.
class CLogFrameWidget : public CWidget
{
public:
    enum ELayout
    {
        LAYOUT_NEVER_SHOWN = -1,
        LAYOUT_HIDDEN = 0,
        LAYOUT_COMBAT = 1,
        LAYOUT_EXPLORATION = 2
    };

    CLogFrameWidget();

    void Init(cocos2d::Node* node) override;
    void Show() override {}
    void Hide() override;

    // Show in that layout, or morph to it from the other one.
    void ShowAsCombat();
    void ShowAsExploration();

    void MorphToCombat();
    void MorphToExploration();
    void HideAsCombat();
    void HideAsExploration();

    int GetLayout() const { return _layout; }
    CWidgetEvent& GetLeftExplorationEvent() { return _leftExplorationEvent; }
    CWidgetEvent& GetExplorationEvent() { return _explorationEvent; }

    static const char* const LAYOUT_FILE;

    // Fired when the exploration layout goes away.
    CWidgetEvent _leftExplorationEvent;
    // Fired when the exploration layout comes up.
    CWidgetEvent _explorationEvent;

protected:
    // Makes the node visible, plays the show animation and fires the shown event.
    void ShowFromHidden(const char* animation, int layout);

    int _layout;
};
