#include "Support/BootedGameFixture.h"

#include "GUI/MainScene.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"

void BootedGameFixture::SetUp()
{
    ClearQueues();
}

void BootedGameFixture::TearDown()
{
    // The dialogue screen is modal; the scene's reset leaves it alone.
    if (CDialogueWidget* dialogue = _game.scene->GetDialogueWidget(); dialogue && dialogue->IsVisible())
        dialogue->ForceHide();
    _manager.Restart();
    _game.Step(60);
    // A bubble still on its way out lets go of the queues it holds before they are cleared.
    if (CTextBubbleWidget* bubble = _game.scene->GetTextBubbleWidget(); bubble && bubble->IsVisible())
        bubble->ForceHide();
    ClearQueues();
}

std::vector<const CEventBase*> BootedGameFixture::EventsOf(CEventSystemBase* queue)
{
    std::vector<const CEventBase*> events;
    for (const CEventBase* event = queue->GetHead(); event != nullptr; event = event->next)
        events.push_back(event);
    return events;
}
