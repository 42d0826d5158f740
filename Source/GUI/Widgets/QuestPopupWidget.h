#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

class CMainScene;

namespace cocos2d {
class Node;
namespace ui {
class Text;
}
} // namespace cocos2d

// A quest received or completed. It holds the game, encounter and dialogue queues from its show
// until its hide animation has ended, whichever queue the quest came from; a click on its
// "Panel" closes it. The icon is grey for a new quest and in colour for a completed one.
class CQuestPopupWidget : public CWidget
{
public:
    CQuestPopupWidget();
    ~CQuestPopupWidget() override;

    void Init(cocos2d::Node* node) override;
    void OnHide() override;
    void OnShow() override;
    void OnHideAnimEnd() override;

    // Added virtual operations.
    virtual void InitMainScene(CMainScene* scene);
    virtual void Show(const std::string& nameKey, const std::string& descriptionKey, bool completed);
    using CWidget::Show;

    // The strings go on the labels unchanged.
    void SetHeader(const std::string& text);
    void SetName(const std::string& text);
    void SetDescription(const std::string& text);
    void SetStatusText(const std::string& text);

    cocos2d::Node* GetIcon() const { return _icon; }
    cocos2d::ui::Text* GetHeader() const { return _header; }
    cocos2d::ui::Text* GetName() const { return _name; }
    cocos2d::ui::Text* GetDescription() const { return _description; }
    cocos2d::ui::Text* GetStatus() const { return _status; }

    static const char* const LAYOUT_FILE;

protected:
    CMainScene* _mainScene;
    cocos2d::Node* _panel;
    cocos2d::Node* _icon;
    cocos2d::ui::Text* _header;
    cocos2d::ui::Text* _name;
    cocos2d::ui::Text* _description;
    cocos2d::ui::Text* _status;
};
