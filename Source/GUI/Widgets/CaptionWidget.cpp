/*
 * Adds a text node to the blackout widget; Show sets the text before the blackout appears, so the
 * previous caption is not seen.
 */
#include "GUI/Widgets/CaptionWidget.h"

#include "UI/Text.h"

const char* const CCaptionWidget::LAYOUT_FILE = "Widgets/CaptionScreen.csb";

CCaptionWidget::CCaptionWidget()
    : CCaptionWidget(LAYOUT_FILE)
{
}

CCaptionWidget::CCaptionWidget(const std::string& fileName)
    : CBlackoutWidget(fileName)
    , _text(nullptr)
{
}

void CCaptionWidget::Init(cocos2d::Node* node)
{
    CBlackoutWidget::Init(node);
    _text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
}

void CCaptionWidget::Show(const std::string& text)
{
    SetText(text);
    CBlackoutWidget::Show();
}

// The senders localise the text; it is shown as it comes.
void CCaptionWidget::SetText(const std::string& text)
{
    // Without a "Text" node of the right type the string is dropped and the blackout shows alone.
    if (_text)
        _text->setString(text);
}
