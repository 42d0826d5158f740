#pragma once

#include "Support/EngineFixture.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "Support/Queues.h"
#include "cocos2d.h"

// A running scene on the windowless view whose resources are the game's own layouts, with the six
// event queues empty and unlocked before and after every test.
class InterfaceFixture : public EngineFixture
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

    static void ClearQueues() { ClearEveryQueue(); }

    static int Locks(CEventSystemBase* queue) { return queue->GetLockCount(); }
    static CEventSystemBase* GameQueue() { return CEventSystem<CGameEventSystem>::GetInstance(); }
    static CEventSystemBase* EncounterQueue() { return CEventSystem<CEncounterEventSystem>::GetInstance(); }
    static CEventSystemBase* DialogueQueue() { return CEventSystem<CDialogueEventSystem>::GetInstance(); }
    static CEventSystemBase* GUIQueue() { return CEventSystem<CGUIEventSystem>::GetInstance(); }
    static CEventSystemBase* LeftNumberQueue() { return CEventSystem<CLeftTextEventSystem>::GetInstance(); }
    static CEventSystemBase* RightNumberQueue() { return CEventSystem<CRightTextEventSystem>::GetInstance(); }
};
