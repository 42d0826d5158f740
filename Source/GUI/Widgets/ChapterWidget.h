#pragma once

#include "GUI/Widgets/CaptionWidget.h"

#include <string>

// The chapter title screen: a caption with a subtitle under it.
class CChapterWidget : public CCaptionWidget
{
public:
    CChapterWidget();

    void Init(cocos2d::Node* node) override;

    using CCaptionWidget::Show;
    virtual void Show(const std::string& title, const std::string& subtitle);
    virtual void SetSubtitle(const std::string& text);

    cocos2d::ui::Text* GetSubtitle() const { return _subtitle; }

    static const char* const LAYOUT_FILE;

protected:
    cocos2d::ui::Text* _subtitle;
};
