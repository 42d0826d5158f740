#pragma once

#include "GUI/MainScene.h"
#include "GUI/Widgets/Widget.h"
#include "Support/WidgetsFixture.h"

#include <string>

// A scene that creates no widgets; a test puts a stand-in dialogue screen in its slot so that the
// scene's dialogue test answers what the test needs.
class CDialogueStandInScene : public CMainScene
{
public:
    void SetDialogueScreen(CWidget* dialogue) { SetWidget(MSW_DIALOGUE, dialogue); }
};

// The widgets fixture with a scene whose dialogue screen is a plain widget without animations,
// so it is shown or hidden at once.
class StoryWidgetsFixture : public WidgetsFixture
{
protected:
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        _mainScene = new CDialogueStandInScene();
        _dialogueNode = cocos2d::Node::create();
        _dialogueNode->setVisible(false);
        _scene->addChild(_dialogueNode);
        _dialogue.Init(_dialogueNode);
        _mainScene->SetDialogueScreen(&_dialogue);
    }

    void TearDown() override
    {
        _mainScene->SetDialogueScreen(nullptr);
        _mainScene->release();
        WidgetsFixture::TearDown();
    }

    void SetDialogueOnScreen(bool onScreen)
    {
        if (onScreen)
            _dialogue.Show();
        else
            _dialogue.ForceHide();
    }

    // Steps whole seconds of game time in one-second frames.
    void StepSeconds(int seconds) { step(seconds, 1.0f); }

    // More than any of these layouts' fades lasts.
    static constexpr int kFadeFrames = 25;

    CDialogueStandInScene* _mainScene = nullptr;
    cocos2d::Node* _dialogueNode = nullptr;
    CWidget _dialogue{"", false};
};
