#pragma once

#include "Support/ScratchFolder.h"
#include "Support/WidgetsFixture.h"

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
class FightersFixture : public WidgetsFixture
{
protected:
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        cocos2d::FileUtils::getInstance()->addSearchPath(Folder());
    }

    void TearDown() override
    {
        // The timelines on these nodes call back into widgets that are gone by now.
        for (cocos2d::Node* node : _bound)
            node->removeFromParentAndCleanup(true);
        _bound.clear();
        cocos2d::experimental::AudioEngine::stopAll();
        WidgetsFixture::TearDown();
    }

    // The scratch folder, made once per run.
    static const std::string& Folder()
    {
        static const std::string folder = [] {
            return ScratchFolder("galdmere-fighters");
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
    cocos2d::Node* Bind(CWidget& widget, const std::string& layout)
    {
        cocos2d::Node* node = WidgetsFixture::Bind(widget, layout);
        if (node != nullptr)
            _bound.push_back(node);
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

    std::vector<cocos2d::Node*> _bound;
};
