#pragma once

#include "Support/InterfaceFixture.h"
#include "Support/RecordingAudioBackend.h"

#include "Audio/AudioEngine.h"
#include "Audio/AudioSystem.h"
#include "GUI/Widgets/Widget.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

// The game's layouts plus a folder of small test layouts and sound files written by the tests,
// a sound output that records what plays, and helpers to bind a widget to a fresh layout node.
class FightersFixture : public InterfaceFixture
{
protected:
    void SetUp() override
    {
        InterfaceFixture::SetUp();
        cocos2d::FileUtils::getInstance()->addSearchPath(Folder());
        _sounds = CRecordingAudioBackend::Install();
        CAudioSystem::GetInstance(false);
    }

    void TearDown() override
    {
        // The timelines on these nodes call back into widgets that are gone by now.
        for (cocos2d::Node* node : _bound)
            node->removeFromParentAndCleanup(true);
        _bound.clear();
        cocos2d::experimental::AudioEngine::stopAll();
        cocos2d::experimental::AudioEngine::setBackend(nullptr);
        InterfaceFixture::TearDown();
    }

    // The scratch folder, made once per run.
    static const std::string& Folder()
    {
        static const std::string folder = [] {
            char pattern[] = "/tmp/galdmere-fighters-XXXXXX";
            return std::string(mkdtemp(pattern));
        }();
        return folder;
    }

    // Writes a file below the scratch folder (its subfolders must exist: see MakeFolders).
    static void Write(const std::string& name, const std::string& text)
    {
        std::ofstream(Folder() + "/" + name) << text;
        cocos2d::CSLoader::purgeCache();
    }

    static void MakeFolders()
    {
        for (const char* sub : {"/Characters", "/Characters/Nodes", "/Combat", "/Combat/Anims"})
            std::system(("mkdir -p " + Folder() + sub).c_str());
    }

    // Loads the layout, adds it to the running scene, sets the widget's file and binds it.
    template <class T>
    cocos2d::Node* Bind(T& widget, const std::string& layout)
    {
        cocos2d::Node* node = cocos2d::CSLoader::createNode(layout);
        EXPECT_NE(node, nullptr) << layout;
        if (node == nullptr)
            return nullptr;
        _scene->addChild(node);
        _bound.push_back(node);
        widget.Init(node);
        return node;
    }

    // Steps one frame at a time until the predicate holds; the frames taken, or -1 past the limit.
    template <class F>
    int StepUntil(F done, int limit = 200)
    {
        for (int frame = 1; frame <= limit; ++frame)
        {
            step(1);
            if (done())
                return frame;
        }
        return -1;
    }

    CRecordingAudioBackend* _sounds = nullptr;
    std::vector<cocos2d::Node*> _bound;
};
