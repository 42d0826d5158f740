#pragma once

#include "GUI/Widgets/Widget.h"

#include <string>

class CEventSystemBase;
class CMainScene;

// The theatrical blackout: the screen fades to black and back. While its fade in or its fade
// out runs it holds the queue that drives the scene (the dialogue queue while a dialogue is on
// screen, else the game queue), so the scene waits for the fade and goes on while it stands.
// Base of the caption, chapter and credits screens.
class CBlackoutWidget : public CWidget
{
public:
    CBlackoutWidget();
    explicit CBlackoutWidget(const std::string& fileName);
    ~CBlackoutWidget() override;

    void Init(cocos2d::Node* node) override;
    void Hide() override;
    void Show() override;
    void OnShowAnimEnd() override;
    void OnHideAnimEnd() override;

    // Every show and hide needs the scene to tell whether a dialogue is on screen.
    virtual void InitMainScene(CMainScene* scene);

    CMainScene* GetMainScene() const { return _mainScene; }

    static const char* const LAYOUT_FILE;

protected:
    // Decided anew at every call: the dialogue screen may have come or gone since.
    CEventSystemBase* GetHeldQueue() const;

    CMainScene* _mainScene;
};
