/*
 * Supplies free functions that forward calls from CPlayer's function table to a main scene or one
 * of its widgets. InstallMainSceneSeams writes their addresses into its own copy of the table and
 * hands that copy to CPlayer::InitSeams. No scene is stored here: it comes as an argument with
 * each call and may be null, in which case the call does nothing, or returns null for the stats
 * widget.
 */
#include "GUI/MainSceneSeams.h"

#include "GUI/MainScene.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Utils/Utils.h"

namespace {

void UnlockRightPanel(CMainScene* scene)
{
    if (scene)
        scene->UnlockRightPanel();
}

void OpenSkillsScreen(CMainScene* scene)
{
    if (scene)
        scene->OnSkillsButtonTouched();
}

void ShowTextBubble(CMainScene* scene, const std::string& text, cocos2d::Vec2 position, bool closeOnTouch,
                    float lineWidth)
{
    CTextBubbleWidget* bubble = scene ? scene->GetTextBubbleWidget() : nullptr;
    if (bubble == nullptr)
        return;
    // No arrow is asked for, yet Show takes a target with each arrow, so both get the same default
    // position.
    const cocos2d::Vec2 target = GetDefaultScreenPosition();
    bubble->Show(text, position, closeOnTouch, ARROW_NONE, target, ARROW_NONE, target, lineWidth);
}

CStatsWidget* GetPlayerStatsWidget(CMainScene* scene)
{
    return scene ? scene->GetPlayerStatsWidget() : nullptr;
}

void ShowQuestPopup(CMainScene* scene, const std::string& title, const std::string& description, bool completed)
{
    if (CQuestPopupWidget* popup = scene ? scene->GetQuestPopupWidget() : nullptr)
        popup->Show(title, description, completed);
}

void BeginBackgroundTransition(CMainScene* scene, const std::string& image)
{
    if (scene)
        scene->BeginBackgroundTransition(image);
}

void SetExplorationLocation(CMainScene* scene, unsigned int slot, CPlace* place)
{
    // The table entry passes the slot before the place; the widget takes them the other way round.
    if (CExplorationWidget* exploration = scene ? scene->GetExplorationWidget() : nullptr)
        exploration->SetLocation(place, slot);
}

} // namespace

void InstallMainSceneSeams(CPlayer::SSeams seams)
{
    // These seven entries are replaced even if the caller had filled them.
    seams.UnlockRightPanel = &UnlockRightPanel;
    seams.OpenSkillsScreen = &OpenSkillsScreen;
    seams.ShowTextBubble = &ShowTextBubble;
    seams.GetPlayerStatsWidget = &GetPlayerStatsWidget;
    seams.ShowQuestPopup = &ShowQuestPopup;
    seams.BeginBackgroundTransition = &BeginBackgroundTransition;
    seams.SetExplorationLocation = &SetExplorationLocation;
    CPlayer::InitSeams(seams);
}
