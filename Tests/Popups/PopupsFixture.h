#pragma once

#include "Audio/AudioEngine.h"
#include "Audio/AudioSystem.h"
#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Support/InterfaceFixture.h"
#include "Support/RecordingAudioBackend.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// Counts the firings of a widget event.
struct SPopupHits
{
    void Hit(CWidget* widget)
    {
        ++count;
        last = widget;
    }
    IWidgetCallback* Callback() { return new CWidgetCallback<SPopupHits, &SPopupHits::Hit>(this); }

    int count = 0;
    CWidget* last = nullptr;
};

// The interface fixture with this folder's small layouts on the search path, the click sounds
// present and silent, and helpers to load layouts onto the scene and touch them.
class PopupsFixture : public InterfaceFixture
{
protected:
    void SetUp() override
    {
        InterfaceFixture::SetUp();
        auto* files = cocos2d::FileUtils::getInstance();
        files->addSearchPath(DataFolder());
        files->addSearchPath(SoundFolder());
        CRecordingAudioBackend::Install();
        CAudioSystem::GetInstance(false);
    }

    void TearDown() override
    {
        cocos2d::experimental::AudioEngine::setBackend(nullptr);
        InterfaceFixture::TearDown();
    }

    // This folder's layouts; the compiler may name this file by a path relative to the build.
    static std::string DataFolder()
    {
        const std::string here = __FILE__;
        const std::string folder = here.substr(0, here.find_last_of('/')) + "/Data";
        char* resolved = realpath(folder.c_str(), nullptr);
        const std::string absolute = resolved ? std::string(resolved) + "/" : folder + "/";
        std::free(resolved);
        return absolute;
    }

    static const std::string& SoundFolder()
    {
        static const std::string folder = [] {
            char pattern[] = "/tmp/galdmere-popup-sounds-XXXXXX";
            std::string made = mkdtemp(pattern);
            for (const char* name : {"Click1.ogg", "door3.ogg"})
                std::ofstream(made + "/" + name).put('\0');
            return made + "/";
        }();
        return folder;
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

    void Click(const cocos2d::Vec2& point)
    {
        cocos2d::Vec2 frame = _view->convertDesignToFrame(point);
        _view->handleTouchBegin(0, frame.x, frame.y);
        _view->handleTouchEnd(0, frame.x, frame.y);
    }

    // Locks of the game, encounter, dialogue and GUI queues, in that order.
    static std::vector<int> HeldLocks()
    {
        return {Locks(GameQueue()), Locks(EncounterQueue()), Locks(DialogueQueue()), Locks(GUIQueue())};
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

    // More than any of these layouts' animations lasts.
    static constexpr int kAnimFrames = 15;
};
