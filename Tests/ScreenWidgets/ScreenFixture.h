#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Support/WorldFixture.h"

class CWidget;

// The game's screens on a running scene, with a small world of items, effects, achievements and
// quests, a text table of their own and a sound output that records what plays.
class ScreenFixture : public WorldFixture
{
protected:
    void SetUp() override;
    void TearDown() override;

    void Run(const std::string& text);
    std::string TakeCalls();
    // Through the player, as the game gives items; each copy must be added.
    void Give(const std::string& item, int copies = 1);
    // The texts of the test table by key, as the screens show them.
    static std::string Text(const char* key);

    CPlayer* _player = nullptr;

private:
    void LoadTexts();
};
