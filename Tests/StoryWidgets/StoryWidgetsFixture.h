#pragma once

#include "GUI/MainScene.h"
#include "GUI/Widgets/Widget.h"
#include "Support/InterfaceFixture.h"

#include <string>

// A scene that creates no widgets; a test puts a stand-in dialogue screen in its slot so that the
// scene's dialogue test answers what the test needs.
class CDialogueStandInScene : public CMainScene
{
public:
    void SetDialogueScreen(CWidget* dialogue) { SetWidget(MSW_DIALOGUE, dialogue); }
};

// The interface fixture with a scene whose dialogue screen is a plain widget without animations,
// so it is shown or hidden at once.
class StoryWidgetsFixture : public InterfaceFixture
{
protected:
    void SetUp() override
    {
        InterfaceFixture::SetUp();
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
        InterfaceFixture::TearDown();
    }

    void SetDialogueOnScreen(bool onScreen)
    {
        if (onScreen)
            _dialogue.Show();
        else
            _dialogue.ForceHide();
    }

    // Builds the layout onto the running scene, so that its timelines and actions run, and binds the widget.
    cocos2d::Node* Bind(CWidget& widget, const std::string& file)
    {
        cocos2d::Node* node = cocos2d::CSLoader::createNode(file);
        EXPECT_NE(node, nullptr) << file;
        if (node == nullptr)
            return nullptr;
        _scene->addChild(node);
        widget.Init(node);
        return node;
    }

    // Steps whole seconds of game time in one-second frames.
    void StepSeconds(int seconds) { step(seconds, 1.0f); }

    // More than any of these layouts' fades lasts.
    static constexpr int kFadeFrames = 25;

    CDialogueStandInScene* _mainScene = nullptr;
    cocos2d::Node* _dialogueNode = nullptr;
    CWidget _dialogue{"", false};
};
