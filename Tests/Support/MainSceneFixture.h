#pragma once

#include <string>
#include <vector>

#include "GUI/MainScene.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/DraggableItemScreenWidget.h"
#include "GUI/Widgets/Widget.h"
#include "Support/InterfaceFixture.h"

// The scene with its wheel-driven screens open to the test.
class CStandInScene : public CMainScene
{
public:
    using CMainScene::GetScrollingScreens;
};

// A drag screen that notes the touches it is given and when the list refresh reaches its list.
class CDragProbeScreen : public CDraggableItemScreenWidget
{
public:
    CDragProbeScreen() : CDraggableItemScreenWidget(std::string(), false) {}
    bool IsVisible() override { return visible; }
    CItemListWidget* GetListWidget() override
    {
        ++listReads;
        return nullptr;
    }
    void OnTouchMoved(const cocos2d::Vec2& position) override { Note("moved", position); }
    void OnTouchEnded(const cocos2d::Vec2& position) override { Note("ended", position); }
    void OnTouchCancelled(const cocos2d::Vec2& position) override { Note("cancelled", position); }
    void DragItem(CItem*) override {}
    void OnDragPlayerItem() override {}
    void ShowPlayerItems() override {}

    bool visible = true;
    int listReads = 0;
    std::vector<std::string> touches;

private:
    void Note(const char* what, const cocos2d::Vec2& position)
    {
        touches.push_back(std::string(what) + " " + std::to_string(int(position.x)) + "," +
                          std::to_string(int(position.y)));
    }
};

// The game's scene, built from the game's layouts, inside the running test scene so that its
// timelines and its update run as the frames step.
class MainSceneFixture : public InterfaceFixture
{
protected:
    void SetUp() override
    {
        InterfaceFixture::SetUp();
        _main = new CStandInScene();
        ASSERT_TRUE(_main->init());
        _main->autorelease();
        _scene->addChild(_main);
    }

    void TearDown() override
    {
        for (CWidget* widget : _made)
            delete widget;
        // Off the stage the scene goes, and its widgets with it.
        _main->removeFromParent();
        InterfaceFixture::TearDown();
    }

    // A widget on a node of its own with no timeline, so that its shows and hides complete at once.
    CWidget* MakeStandInWidget()
    {
        cocos2d::Node* node = cocos2d::Node::create();
        _main->GetRootNode()->addChild(node);
        CWidget* widget = new CWidget(std::string(), false);
        widget->Init(node);
        _made.push_back(widget);
        return widget;
    }

    // Steps until the widget's show or hide has run out (a placeholder animation is short).
    void Settle() { step(60); }

    static bool Hidden(CWidget* widget) { return widget->GetState() == CWidget::STATE_HIDDEN; }
    static bool Shown(CWidget* widget) { return widget->GetState() == CWidget::STATE_SHOWN; }

    // The dialogue screen on, with no dialogue in it.
    CWidget* ShowDialogue()
    {
        CDialogueWidget* dialogue = _main->GetDialogueWidget();
        dialogue->Show(nullptr);
        Settle();
        return dialogue;
    }

    CDragProbeScreen* AddDragProbe()
    {
        auto* probe = new CDragProbeScreen();
        _main->GetDraggableItemScreens().push_back(probe);
        _made.push_back(probe);
        return probe;
    }

    CStandInScene* _main = nullptr;
    // Stand-ins and probes made by the test, freed before the scene.
    std::vector<CWidget*> _made;
};
