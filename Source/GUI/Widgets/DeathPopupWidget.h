#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

// Announces that a character died, with the death jingle. While it is open the game, encounter
// and dialogue queues wait; a click on its "Panel" closes it, and the music paused for the
// killing blow fades back in once it has gone.
class CDeathPopupWidget : public CWidget
{
public:
    CDeathPopupWidget();
    ~CDeathPopupWidget() override;

    void Init(cocos2d::Node* node) override;
    void OnHide() override;
    void OnShow() override;
    void RegisterChildren() override;
    void OnHideAnimEnd() override;

    // Added virtual operation: the name comes localised and is put into the text unchanged.
    virtual void Show(const std::string& name);
    using CWidget::Show;

    void SetText(const std::string& text);
    cocos2d::ui::Text* GetText() const { return _text; }

    static const char* const LAYOUT_FILE;

protected:
    cocos2d::ui::Text* _text;
};
