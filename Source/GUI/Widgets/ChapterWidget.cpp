/*
 * Binds the optional "Subtitle" text of a caption layout and fills it before the caption's own
 * show starts; without that node, or before Init, a subtitle is dropped silently.
 */
#include "GUI/Widgets/ChapterWidget.h"

#include "UI/Text.h"

const char* const CChapterWidget::LAYOUT_FILE = "Widgets/ChapterScreen.csb";

CChapterWidget::CChapterWidget()
    : CCaptionWidget(LAYOUT_FILE)
    , _subtitle(nullptr)
{
}

void CChapterWidget::Init(cocos2d::Node* node)
{
    CCaptionWidget::Init(node);
    _subtitle = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Subtitle"));
}

void CChapterWidget::Show(const std::string& title, const std::string& subtitle)
{
    SetSubtitle(subtitle);
    CCaptionWidget::Show(title);
}

void CChapterWidget::SetSubtitle(const std::string& text)
{
    if (_subtitle)
        _subtitle->setString(text);
}
