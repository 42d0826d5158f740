#pragma once

#include "GUI/Widgets/Widget.h"

namespace cocos2d {
namespace ui {
class Text;
}
} // namespace cocos2d

class CButtonWidget;
class CPlot;

// After a lost story fight: restart the chapter from its checkpoint, or replay the fight. The
// story decides what each choice does. The buttons come in only when the popup's show has ended,
// so no choice can be made while it is still coming in.
class CRestartReplayWidget : public CWidget
{
public:
    CRestartReplayWidget();
    ~CRestartReplayWidget() override;

    void Init(cocos2d::Node* node) override;
    void Show() override;
    void RegisterChildren() override;
    void OnShowAnimEnd() override;

    // Added virtual operation.
    virtual void InitPlot(CPlot* plot);

    void OnRestart();
    void OnReplay();

    CButtonWidget* GetRestartButton() const { return _restartButton; }
    CButtonWidget* GetReplayButton() const { return _replayButton; }
    cocos2d::ui::Text* GetText() const { return _text; }

    static const char* const LAYOUT_FILE;

protected:
    // The story's answer to each choice, in calls of their own so that a stand-in story can
    // take the story's place.
    virtual void PlotRestartChapter();
    virtual void PlotReplayCombat();

    CPlot* _plot;
    cocos2d::ui::Text* _text;
    CButtonWidget* _restartButton;
    CButtonWidget* _replayButton;
};
