#pragma once

#include "GUI/Widgets/Widget.h"

// A plain panel that can glow for the tutorial.
class CEmptyPanelWidget : public CWidget
{
public:
    CEmptyPanelWidget();

    void Init(cocos2d::Node* node) override;

    cocos2d::ui::Widget* GetPanel() const { return _panel; }

    static const char* const LAYOUT_FILE;

protected:
    cocos2d::ui::Widget* _panel;
};
