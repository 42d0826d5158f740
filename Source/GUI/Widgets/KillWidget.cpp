/*
 * Keeps a text key and its argument so that the label can be rebuilt from them. RefreshText looks
 * the key up on each call and can therefore be called alone.
 */
#include "GUI/Widgets/KillWidget.h"

#include "Localization/LocalizationSystem.h"
#include "UI/Text.h"

CKillWidget::CKillWidget(const std::string& fileName)
    : CWidget(fileName, false)
    , _textLabel(nullptr)
{
}

void CKillWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _textLabel = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
}

void CKillWidget::SetText(const std::string& key, const std::string& argument)
{
    _textKey = key;
    _textArgument = argument;
    RefreshText();
}

void CKillWidget::RefreshText()
{
    // Without a "Text" node the key and argument stay stored, but nothing is drawn.
    if (_textLabel == nullptr)
        return;
    // The argument fills the text's {0}.
    _textLabel->setString(CLocalizationSystem::GetInstance()->Get(_textKey.c_str(), _textArgument));
}
