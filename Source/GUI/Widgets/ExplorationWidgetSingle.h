#pragma once

#include "GUI/Widgets/Widget.h"

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

class CLocation;
class CLocationButtonBig;
class CPlayer;

// The forced-location screen: one big button for the location the story
// imposes. Modal, so the game waits from its show until its hide starts.
class CExplorationWidgetSingle : public CWidget
{
public:
    CExplorationWidgetSingle();

    void Init(cocos2d::Node* node) override;
    void Hide() override;
    void RegisterChildren() override;

    // Added virtual operation.
    virtual void SetPlayer(CPlayer* player);

    // Shows the screen for that location, which must be given.
    using CWidget::Show;
    void Show(CLocation* location);
    void RefreshText();
    // Touched handler of the big button: travels to the location held, then hides.
    void OnButtonTouched();

    CLocation* GetLocation() const { return _location; }
    CLocationButtonBig* GetButton() const { return _button; }
    cocos2d::ui::Text* GetHeaderText() const { return _headerText; }
    cocos2d::ui::Text* GetFooterText() const { return _footerText; }

    static const char* const LAYOUT_FILE;

protected:
    cocos2d::ui::Text* _headerText;
    cocos2d::ui::Text* _footerText;
    CLocation* _location;
    CPlayer* _player;
    CLocationButtonBig* _button;
};
