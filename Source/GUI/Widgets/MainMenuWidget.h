#pragma once

#include <vector>

#include "GUI/Widgets/Widget.h"

class CMainScene;
class CPlot;
class CTextButtonWidget;

// The modal menu shown first at start-up and again from the home button: play (or resume),
// options and exit. Play starts a new game when there is nothing to go back to, else it only
// closes the menu; while the menu shows it holds the game and encounter queues, so whatever the
// loaded save queued waits until the player starts or resumes.
class CMainMenuWidget : public CWidget
{
public:

    CMainMenuWidget();

    void Show() override;
    void OnHide() override;
    void RegisterChildren() override;
    void OnShowAnimEnd() override;
    void OnHideAnimEnd() override;

    // Added virtual operation.
    virtual void InitMainScene(CMainScene* mainScene);

    void SetPlot(CPlot* plot) { _plot = plot; }
    void SetProgressLoaded(bool loaded) { _progressLoaded = loaded; }
    // After a confirmed reset: the next play starts a new game.
    void SetRestart();
    void SetPlay();
    void SetResume();
    void RefreshText();

    // Handlers of the three buttons' touched events.
    void OnPlay();
    void OnOptions();
    void OnExit();

    bool IsHiding() const { return _hiding; }
    bool IsRestart() const { return _restart; }
    bool IsProgressLoaded() const { return _progressLoaded; }
    CTextButtonWidget* GetPlayButton() const { return _playButton; }
    CTextButtonWidget* GetOptionsButton() const { return _optionsButton; }
    CTextButtonWidget* GetExitButton() const { return _exitButton; }
    // Marks the button under the pointer (at a point in design coordinates) and unmarks the others.
    void PointAt(const cocos2d::Vec2& point);
    static bool IsPointedAt(const CTextButtonWidget* button);

    static const char* const LAYOUT_FILE;

    // Set by the scene's home button before it shows the menu during play; never cleared.
    bool _inGame;

protected:
    // The story's start of a new game. Virtual so that a test can see that a new game was started.
    virtual void PlotInitializeTutorial();
    virtual void PlotStartChapter(int chapter);

    CMainScene* _mainScene;
    CPlot* _plot;
    bool _restart;
    bool _progressLoaded;
    bool _hiding;
    CTextButtonWidget* _playButton;
    CTextButtonWidget* _optionsButton;
    CTextButtonWidget* _exitButton;
    // The tutorial's bubble and arrows that the menu took off the screen while it stands over the game.
    std::vector<CWidget*> _covered;
};
