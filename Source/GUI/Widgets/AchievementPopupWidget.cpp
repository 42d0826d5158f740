#include "GUI/Widgets/AchievementPopupWidget.h"

#include "GUI/Widgets/AchievementListWidget.h"
#include "Localization/LocalizationSystem.h"
#include "cocos2d.h"

#include <string>

using namespace cocos2d;

const char* const CAchievementPopupWidget::LAYOUT_FILE = "Widgets/AchievementProgressPopupNode.csb";

CAchievementPopupWidget::CAchievementPopupWidget()
    : CWidget(LAYOUT_FILE, true)
    , _header(nullptr)
    , _progress(nullptr)
    , _awardText(nullptr)
    , _awardIcon(nullptr)
{
    // A tap on the panel closes the popup.
    _touchedEvent += new CWidgetDefaultCallback<CWidget, &CWidget::Hide>(this);
}

void CAchievementPopupWidget::Init(Node* node)
{
    CWidget::Init(node);
    _header = dynamic_cast<ui::Text*>(GetChildByName("Header"));
    _progress = dynamic_cast<ui::Text*>(GetChildByName("Progress"));
    _awardText = dynamic_cast<ui::Text*>(GetChildByName("AwardText"));
    _awardIcon = dynamic_cast<ui::ImageView*>(GetChildByName("AwardIcon"));
    RegisterOnTouchEvent("Panel");
}

void CAchievementPopupWidget::Show(const std::string& descriptionKey, int progressGoal, int progressCounter,
                                   const std::string& awardIcon, EAwardType awardType, bool showAward)
{
    CWidget::Show();
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    SetHeader(texts->Get(progressCounter == progressGoal ? "ACHIEVEMENT_COMPLETION" : "ACHIEVEMENT_PROGRESS"));
    SetProgress(texts->Get(descriptionKey.c_str(), std::to_string(progressGoal), std::to_string(progressCounter)));
    if (_awardText)
        _awardText->setVisible(showAward);
    if (_awardIcon)
        _awardIcon->setVisible(showAward);
    if (!showAward)
        return;
    SetAwardText(texts->Get("ACHIEVEMENT_AWARD"));
    SetAwardIcon(CAchievementListWidget::GetAwardIconFile(awardType, awardIcon));
}

void CAchievementPopupWidget::SetHeader(const std::string& text)
{
    if (_header)
        _header->setString(text);
}

void CAchievementPopupWidget::SetProgress(const std::string& text)
{
    if (_progress)
        _progress->setString(text);
}

void CAchievementPopupWidget::SetAwardText(const std::string& text)
{
    if (_awardText)
        _awardText->setString(text);
}

void CAchievementPopupWidget::SetAwardIcon(const std::string& fileName)
{
    if (_awardIcon)
        _awardIcon->loadTexture(fileName);
}
