/*
 * Carries out GUI events on the scene's widgets. Update() runs a pass over the GUI queue, and
 * DispatchEvent() sends an event to the ProcessEvent() specialisation of its class, which finds
 * its widget, acts and reports the event handled even when the widget is missing. Show and hide
 * events can lock the queue so that later events wait. RefreshLists() runs after the pass in the
 * same call.
 */
#include "GUI/GUIEventDispatcher.h"

#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementListWidget.h"
#include "GUI/Widgets/AchievementsWidget.h"
#include "GUI/Widgets/DraggableItemScreenWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ItemInfoWidget.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/SkillListWidget.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"

namespace {

CEventSystemBase* GUIQueue()
{
    return CEventSystem<CGUIEventSystem>::GetInstance();
}

bool Visible(CWidget* widget)
{
    return widget != nullptr && widget->IsVisible();
}

// Show and hide events share one rule: nothing when the widget is already where it is asked to
// go; otherwise the queue waits when asked to, and the widget moves.
bool MoveWidget(CWidget* widget, bool waitForWidget, bool show)
{
    // Returns before the lock is taken: a widget that does not move would have nothing to end the
    // wait with.
    if (widget == nullptr || widget->IsVisible() == show)
        return true;
    // Locked before the move, so that an unlock made from within Show() or Hide() is not undone by
    // a lock that comes after it.
    if (waitForWidget)
        GUIQueue()->Lock();
    if (show)
        widget->Show();
    else
        widget->Hide();
    return true;
}

} // namespace

template <>
bool CGUIEventDispatcher::ProcessEvent<CShowWidgetEvent>(const CShowWidgetEvent* event)
{
    return MoveWidget(event->Widget, event->WaitForWidget, true);
}

template <>
bool CGUIEventDispatcher::ProcessEvent<CHideWidgetEvent>(const CHideWidgetEvent* event)
{
    return MoveWidget(event->Widget, event->WaitForWidget, false);
}

template <>
bool CGUIEventDispatcher::ProcessEvent<CShowItemInfoEvent>(const CShowItemInfoEvent* event)
{
    CItemInfoWidget* info = _mainScene ? _mainScene->GetItemInfoWidget() : nullptr;
    if (info)
    {
        // The content goes in first, so the popup never comes up with the previous item.
        info->SetItem(event->Item, event->Price);
        info->Show();
    }
    return true;
}

template <>
bool CGUIEventDispatcher::ProcessEvent<CShowBubbleEvent>(const CShowBubbleEvent* event)
{
    CTextBubbleWidget* bubble = _mainScene ? _mainScene->GetTextBubbleWidget() : nullptr;
    if (bubble)
    {
        // Copies, because the event is const and a lesson may be moved. BubblePlaceFor() leaves
        // both values alone when no screen leaves room, so the event's own place is the fallback.
        cocos2d::Vec2 place = event->Position;
        float lineWidth = event->LineWidth;
        if (event->Lesson)
            _mainScene->BubblePlaceFor(EOverlay::LESSON, place, lineWidth);
        // A bubble still open from an earlier event is put away first, so that Show() starts from
        // the hidden state.
        bubble->ForceHide();
        bubble->Show(event->Text, place, event->Modal, event->FirstArrow, event->FirstArrowTarget,
                     event->SecondArrow, event->SecondArrowTarget, lineWidth);
    }
    return true;
}

template <>
bool CGUIEventDispatcher::ProcessEvent<CBlockInterfaceEvent>(const CBlockInterfaceEvent*)
{
    if (_mainScene)
        _mainScene->SetUIBlock(true);
    return true;
}

template <>
bool CGUIEventDispatcher::ProcessEvent<CUnblockInterfaceEvent>(const CUnblockInterfaceEvent*)
{
    if (_mainScene)
        _mainScene->SetUIBlock(false);
    return true;
}

bool CGUIEventDispatcher::DispatchEvent(const CGUIEvent* event)
{
    return DispatchToHandler(*this, event, GUIEventList{});
}

void CGUIEventDispatcher::Update(float)
{
    // True here, unlike for the number queues: this queue does heed a pause.
    RunEventPass(*this, true);
    // The lists follow their scrolling every frame, even while the queue waits.
    if (_mainScene)
        RefreshLists();
}

void CGUIEventDispatcher::RefreshLists()
{
    CSkillsWidget* skills = _mainScene->GetSkillsWidget();
    if (Visible(skills) && skills->GetSkillListWidget())
    {
        skills->GetSkillListWidget()->RefreshFocus(false);
        skills->GetSkillListWidget()->RefreshColorAndScale();
    }
    CValuablesWidget* valuables = _mainScene->GetValuablesWidget();
    if (Visible(valuables) && valuables->GetListWidget())
        valuables->GetListWidget()->RefreshColorAndScale();
    CEquipmentWidget* equipment = _mainScene->GetEquipmentWidget();
    // The list's own visibility is asked here, where the other menu screens are asked for the
    // screen's.
    if (equipment && Visible(equipment->GetListWidget()))
        equipment->GetListWidget()->RefreshColorAndScale();
    CAchievementsWidget* achievements = _mainScene->GetAchievementsWidget();
    if (Visible(achievements) && achievements->GetListWidget())
        achievements->GetListWidget()->RefreshColor();
    CEncounterWidget* encounter = _mainScene->GetEncounterWidget();
    if (Visible(encounter))
        encounter->RefreshLogLines();
    for (CDraggableItemScreenWidget* screen : _mainScene->GetDraggableItemScreens())
    {
        if (Visible(screen) && screen->GetListWidget())
            screen->GetListWidget()->RefreshColorAndScale();
    }
}
