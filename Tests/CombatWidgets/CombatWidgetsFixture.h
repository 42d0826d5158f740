#pragma once

#include "Support/EncounterWorld.h"
#include "Events/FloatingTextEvents.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CombatSkillButton.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/SkillPromptWidget.h"
#include "UI/ImageView.h"
#include "UI/Text.h"
#include "Support/ScratchFolder.h"
#include "Support/WidgetsFixture.h"

#include <fstream>
#include <memory>
#include <string>
#include <vector>

// The widget stage with the result jingles as (empty) sound files, and, on demand, a fight on the
// real scene and combat screen.
class CombatWidgetsFixture : public WidgetsFixture
{
protected:
    void SetUp() override
    {
        WidgetsFixture::SetUp();
        cocos2d::FileUtils::getInstance()->addSearchPath(JingleFolder());
    }

    void TearDown() override
    {
        _world.reset();
        for (CWidget* widget : _made)
            delete widget;
        WidgetsFixture::TearDown();
    }

    static const std::string& JingleFolder()
    {
        static const std::string folder =
            ScratchSounds("galdmere-combat-sounds", {"JingleVictory.ogg", "JingleLoss.ogg"});
        return folder;
    }

    // A fight against the rat, settled on the player's first turn.
    CEncounterWorld& Fight(const std::vector<std::string>& deck = {"Strike", "Strike", "Strike", "Strike"})
    {
        _world = std::make_unique<CEncounterWorld>();
        _world->SetDeck(deck);
        std::srand(3);
        _world->StartFight({"Rat"});
        EXPECT_TRUE(_world->Settle());
        return *_world;
    }

    // A widget bound to a node of its own layout on the running scene, freed by the fixture.
    template <class T>
    T* Make()
    {
        T* widget = new T();
        _made.push_back(widget);
        widget->Init(Load(widget->GetFileName()));
        return widget;
    }

    // The events waiting on a queue, in order, taken off it.
    template <class TEvent>
    static std::vector<std::string> Take(CEventSystemBase* queue)
    {
        std::vector<std::string> taken;
        while (CEventBase* event = queue->Peek())
        {
            if (const TEvent* number = EventCast<TEvent>(event))
                taken.push_back(number->Stat + " " + std::to_string(number->Value));
            queue->Dequeue();
        }
        return taken;
    }

    static std::string Text(cocos2d::ui::Text* label) { return label ? label->getString() : "<none>"; }

    std::unique_ptr<CEncounterWorld> _world;
    std::vector<CWidget*> _made;
};
