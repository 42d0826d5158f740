#pragma once

#include "Audio/AudioEngine.h"
#include "Audio/AudioSystem.h"
#include "GUI/Widgets/Widget.h"
#include "Support/InterfaceFixture.h"
#include "Support/RecordingAudioBackend.h"
#include "Support/ScratchFolder.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

// Counts the firings of a widget event and remembers the last widget.
struct SHits
{
    void Hit(CWidget* widget)
    {
        ++count;
        last = widget;
    }
    IWidgetCallback* Callback() { return new CWidgetCallback<SHits, &SHits::Hit>(this); }

    int count = 0;
    CWidget* last = nullptr;
};

// A child layout to bind: node name, layout file and the children it registers in turn.
struct SProbeChild
{
    std::string name;
    std::string file;
    std::vector<SProbeChild> children;
};

// A widget that registers the children it is given.
class CProbeWidget : public CWidget
{
public:
    CProbeWidget(const std::string& file, std::vector<SProbeChild> children = {}, bool modal = false)
        : CWidget(file, modal)
        , _childList(std::move(children))
    {
    }

    void RegisterChildren() override
    {
        for (const SProbeChild& child : _childList)
            RegisterChild<CProbeWidget>(child.name, child.file, child.children);
    }
    void OnShow() override
    {
        ++_onShow;
        CWidget::OnShow();
    }
    void OnHide() override
    {
        ++_onHide;
        CWidget::OnHide();
    }

    void OnShowAnimEnd() override
    {
        ++_showEnds;
        CWidget::OnShowAnimEnd();
    }
    void OnHideAnimEnd() override
    {
        ++_hideEnds;
        CWidget::OnHideAnimEnd();
    }

    CProbeWidget* Child(size_t index) { return static_cast<CProbeWidget*>(_children.at(index)); }
    int PendingChildAnims() const { return _childAnimCount; }
    cocos2d::Node* SearchRoot() const { return _searchRoot; }

    std::vector<SProbeChild> _childList;
    int _onShow = 0;
    int _onHide = 0;
    int _showEnds = 0;
    int _hideEnds = 0;
};

// The interface fixture with this folder's small layouts on the search path, empty sound files
// for the clicks, and a sound log in place of the audio output.
class WidgetsFixture : public InterfaceFixture
{
protected:
    void SetUp() override
    {
        InterfaceFixture::SetUp();
        auto* files = cocos2d::FileUtils::getInstance();
        files->addSearchPath(DataFolder());
        files->addSearchPath(SoundFolder());
        _sounds = CRecordingAudioBackend::Install();
        CAudioSystem::GetInstance(false);
    }

    void TearDown() override
    {
        cocos2d::experimental::AudioEngine::setBackend(nullptr);
        _sounds = nullptr;
        InterfaceFixture::TearDown();
    }

    // Tests/<folder>/Data of the source tree, found from the game's layouts folder (an absolute path).
    static std::string TestData(const std::string& folder)
    {
        std::string layouts = GALDMERE_LAYOUTS_DIR;
        return layouts.substr(0, layouts.rfind("Content/Layouts")) + "Tests/" + folder + "/Data/";
    }
    static std::string DataFolder() { return TestData("Widgets"); }

    // A folder holding the empty sound files the widgets play.
    static const std::string& SoundFolder()
    {
        static const std::string folder = ScratchSounds("galdmere-widget-sounds", {"Click1.ogg", "door3.ogg"});
        return folder;
    }

    // A layout built and put on the running scene, so that its timelines and touches run.
    cocos2d::Node* Load(const std::string& file)
    {
        cocos2d::Node* node = cocos2d::CSLoader::createNode(file);
        if (node != nullptr)
            _scene->addChild(node);
        return node;
    }

    // Builds the layout onto the running scene (so its timelines and touches run) and binds the widget.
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

    // The named node below the layout's "Root".
    static cocos2d::Node* Below(cocos2d::Node* layout, const std::string& name)
    {
        return layout->getChildByName("Root")->getChildByName(name);
    }

    // The timeline is playing exactly that animation.
    static bool Playing(CWidget* widget, const std::string& animation)
    {
        auto* timeline = widget->GetTimeline();
        if (timeline == nullptr || !timeline->isPlaying() || !timeline->IsAnimationInfoExists(animation))
            return false;
        auto info = timeline->getAnimationInfo(animation);
        return timeline->getStartFrame() == info.startIndex && timeline->getEndFrame() == info.endIndex;
    }

    void TouchBegin(const cocos2d::Vec2& point)
    {
        cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchBegin(0, frame.x, frame.y);
    }
    void TouchEnd(const cocos2d::Vec2& point)
    {
        cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchEnd(0, frame.x, frame.y);
    }
    void TouchMove(const cocos2d::Vec2& point)
    {
        cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchMove(0, frame.x, frame.y);
    }
    void Click(const cocos2d::Vec2& point)
    {
        TouchBegin(point);
        TouchEnd(point);
    }

    const std::vector<std::string>& Played() const { return _sounds->Played(); }

    // More than any test animation's frames.
    static constexpr int kAnimFrames = 15;

    CRecordingAudioBackend* _sounds = nullptr;
};
