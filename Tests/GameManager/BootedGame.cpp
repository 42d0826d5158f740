#include "GameManager/BootedGame.h"

#include "GUI/MainScene.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"

namespace {

const ::testing::Environment* const FolderCleanup = ::testing::AddGlobalTestEnvironment(new CBootedGameCleanup());

} // namespace

void BootedGameTest::SetUp()
{
    ClearQueues();
}

void BootedGameTest::TearDown()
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

void BootedGameTest::ClearQueues()
{
    CBootedGame::ClearQueues();
}
