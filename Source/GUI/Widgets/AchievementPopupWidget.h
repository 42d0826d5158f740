#pragma once

#include "GUI/Widgets/Widget.h"
#include "Utils/MiscTools.h"

#include <string>

namespace cocos2d {
namespace ui {
class ImageView;
class Text;
} // namespace ui
} // namespace cocos2d

// The modal popup that tells an achievement's progress or completion and its
// award; it stays until the player taps its panel (its last line says so, and the window dims behind
// it), and stands where it covers nothing the screens under it show.
class CAchievementPopupWidget : public CWidget
{
public:
    CAchievementPopupWidget();

    void Init(cocos2d::Node* node) override;
    using CWidget::Show;
    virtual void Show(const std::string& descriptionKey, int progressGoal, int progressCounter,
                      const std::string& awardIcon, EAwardType awardType, bool showAward);

    void SetHeader(const std::string& text);
    void SetProgress(const std::string& text);
    void SetAwardText(const std::string& text);
    void SetAwardIcon(const std::string& fileName);

    cocos2d::ui::Text* GetHeader() const { return _header; }
    cocos2d::ui::Text* GetProgress() const { return _progress; }
    cocos2d::ui::Text* GetAwardText() const { return _awardText; }
    cocos2d::ui::ImageView* GetAwardIcon() const { return _awardIcon; }
    cocos2d::ui::Text* GetHint() const { return _hint; }
    cocos2d::Node* GetDim() const { return _dim; }

    static const char* const LAYOUT_FILE;

private:
    // Moves the popup to where it covers nothing the other screens show to be read.
    void StandClearOfTheScreens();

    cocos2d::ui::Text* _header;
    cocos2d::ui::Text* _progress;
    cocos2d::ui::Text* _awardText;
    cocos2d::ui::ImageView* _awardIcon;
    cocos2d::ui::Text* _hint;
    cocos2d::Node* _panel;
    cocos2d::Node* _dim;
};
