#pragma once

#include "GUI/Widgets/Widget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Support/WidgetsFixture.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

// The widgets fixture with this folder's small layouts on the search path as well.
class PopupsFixture : public WidgetsFixture
{
protected:
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        cocos2d::FileUtils::getInstance()->addSearchPath(TestData("Popups"));
    }

    // Locks of the game, encounter, dialogue and GUI queues, in that order.
    static std::vector<int> HeldLocks()
    {
        return {Locks(GameQueue()), Locks(EncounterQueue()), Locks(DialogueQueue()), Locks(GUIQueue())};
    }
};
