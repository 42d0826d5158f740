#pragma once

#include <cstdint>
#include <string>

#include "Localization/LocalizationSystem.h"
#include "Support/EngineFixture.h"
#include "Support/Queues.h"
#include "cocos2d.h"

// A running scene on the windowless view whose resources are the game's own layouts, with the six
// event queues empty and unlocked before and after every test.
class InterfaceFixture : public EngineFixture, protected SEventQueues
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        cocos2d::FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUTS_DIR});
        cocos2d::CSLoader::purgeCache();
        ClearQueues();
    }

    void TearDown() override
    {
        ClearQueues();
        cocos2d::CSLoader::purgeCache();
        cocos2d::FileUtils::getInstance()->setSearchPaths({});
        EngineFixture::TearDown();
    }

    // A text table of the test's own in place of the game's, read in English, so that edits of
    // the game's texts do not move the expectations.
    static void UseTexts(const std::string& table)
    {
        CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
        texts->LoadTable(table.data(), static_cast<uint32_t>(table.size()));
        texts->SetLanguage(CLocalizationSystem::ENG);
    }
};
