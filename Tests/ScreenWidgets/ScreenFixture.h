#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Support/InterfaceFixture.h"
#include "Support/RecordingAudioBackend.h"
#include "Support/ScriptWorld.h"
#include "Support/TestSaveBranch.h"

class CWidget;

// The game's screens on a running scene, with a small world of items, effects, achievements and
// quests, a text table of their own and a sound output that records what plays.
class ScreenFixture : public InterfaceFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Loads the widget's layout, adds it to the scene and binds the widget to it; the fixture
    // deletes the widget and its children after the test.
    template <class T>
    T* Bind(T* widget, const std::string& layout)
    {
        BindNode(widget, layout);
        return widget;
    }

    void Run(const std::string& text);
    std::string TakeCalls();
    void Give(const std::string& item, int copies = 1);
    CItem* Item(const std::string& name) { return _world->itemsManager.Get(name); }
    // The texts of the test table by key, as the screens show them.
    static std::string Text(const char* key);

    std::unique_ptr<CScriptWorld> _world;
    CPlayer* _player = nullptr;
    CRecordingAudioBackend* _sounds = nullptr;

private:
    void BindNode(CWidget* widget, const std::string& layout);
    void LoadTexts();
    void WirePlayer();
    // The item list's prepared entries are shared by the whole run; each test's world has items
    // of its own, so they are made afresh.
    static void ResetItemEntries();

    std::unique_ptr<CTestSaveBranch> _branch;
    std::vector<CWidget*> _widgets;
};
