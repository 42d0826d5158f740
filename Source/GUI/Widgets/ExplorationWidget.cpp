/*
 * Fills destination buttons, shows the set that suits the moment and turns a press into events or
 * travel. SetLocation prepares a button, and Show, ShowSpecial or ShowHeader then chooses which
 * buttons are visible and brings up the scene's log frame. OnLocation and OnSpecialLocation handle
 * the presses, both asking for the screen to be hidden through the game queue. Two fields link
 * these steps: _specialPlace carries the offered place from SetLocation to the press, and
 * _animating marks a queue lock to be given back when the hide animation ends.
 */
#include "GUI/Widgets/ExplorationWidget.h"

#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "Game/Locations/Place.h"
#include "Game/Merchants/Merchant.h"
#include "Game/Player/Player.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/ExplorationLogWidget.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"

const char* const CExplorationWidget::LAYOUT_FILE = "Widgets/ExplorationWidgetNode.csb";

namespace {

CEventSystemBase* GameQueue()
{
    return CEventSystem<CGameEventSystem>::GetInstance();
}

// OnLocation passes enter as false for a button marked as a place, and as true for a location the
// plot did not take over.
void QueueTravel(int slot, bool enter)
{
    auto* travel = new CTravelToSlotEvent();
    travel->Slot = slot;
    travel->Enter = enter;
    GameQueue()->Enqueue(travel);
}

// Accepting null lets the visibility methods run while the button pointers are still unset, as
// they are until RegisterChildren.
void SetShown(CWidget* widget, bool shown)
{
    if (widget == nullptr)
        return;
    if (shown)
        widget->Show();
    else
        widget->Hide();
}

} // namespace

CExplorationWidget::CExplorationWidget()
    : CWidget(LAYOUT_FILE, false)
    , _animating(false)
    , _player(nullptr)
    , _plot(nullptr)
    , _mainScene(nullptr)
    , _specialPlace(nullptr)
    , _buttonA(nullptr)
    , _buttonB(nullptr)
    , _specialButton(nullptr)
    , _header(nullptr)
{
}

CExplorationWidget::~CExplorationWidget() = default;

void CExplorationWidget::InitMainScene(CMainScene* scene)
{
    _mainScene = scene;
}

void CExplorationWidget::SetPlayer(CPlayer* player)
{
    _player = player;
}

void CExplorationWidget::SetPlot(CPlot* plot)
{
    _plot = plot;
}

void CExplorationWidget::RegisterChildren()
{
    _header = RegisterChild<CExplorationLogWidget>("Header");
    _buttonA = RegisterChild<CLocationButton>("LocationAButton");
    _buttonB = RegisterChild<CLocationButton>("LocationBButton");
    _specialButton = RegisterChild<CLocationButton>("LocationCButton");
    // A and B share one handler, which is given the pressed widget and tells them apart by
    // pointer. The special button has a handler of its own and so needs no argument.
    _buttonA->GetTouchedEvent() += new CWidgetCallback<CExplorationWidget, &CExplorationWidget::OnLocation>(this);
    _buttonB->GetTouchedEvent() += new CWidgetCallback<CExplorationWidget, &CExplorationWidget::OnLocation>(this);
    _specialButton->GetTouchedEvent() +=
        new CWidgetDefaultCallback<CExplorationWidget, &CExplorationWidget::OnSpecialLocation>(this);
}

// The index picks the button, then the kind of place picks its flag and icon. An unknown index or
// a null place leaves the buttons as they were but still clears the special place: SetLocation(p,
// 2) followed by SetLocation(q, 0) leaves _specialPlace null.
void CExplorationWidget::SetLocation(CPlace* place, unsigned int index)
{
    // Any new destination retires the special place: only ShowSpecial offers one.
    _specialPlace = nullptr;
    CLocationButton* button = nullptr;
    switch (index)
    {
    case BUTTON_A:
        button = _buttonA;
        break;
    case BUTTON_B:
        button = _buttonB;
        break;
    case BUTTON_SPECIAL:
        button = _specialButton;
        _specialPlace = place;
        break;
    default:
        break;
    }
    if (button == nullptr || place == nullptr)
        return;

    button->SetName(CLocalizationSystem::GetInstance()->Get(place->GetName().c_str()));
    button->SetPlaceRef(place);
    const std::string guiNode = place->GetGUINode();
    // Tested ahead of the kinds, so the inn gets a place icon but the flag of a location, whatever
    // IsLocation or IsMerchant would answer.
    if (guiNode == "InnNode")
    {
        button->SetPlace(false);
        button->SetPlaceIcon(place->GetIcon(), guiNode);
    }
    else if (place->IsLocation())
    {
        button->SetPlace(false);
        button->SetLocationIcon(place->GetIcon());
    }
    else if (place->IsMerchant())
    {
        button->SetPlace(true);
        // The cast is unchecked and relies on IsMerchant being true only for CMerchant objects.
        button->SetPlaceIcon(place->GetIcon(), static_cast<CMerchant*>(place)->GetIconNode());
    }
    else
    {
        button->SetPlace(true);
        button->SetPlaceIcon(place->GetIcon(), guiNode);
    }
}

void CExplorationWidget::SetHeader(const std::string& text)
{
    if (_header != nullptr)
        _header->SetText(text);
}

// Only remembers the keys; the text on screen does not change.
void CExplorationWidget::SetLogTextKey(const std::string& key, const std::string& parameterKey)
{
    _headerKey = key;
    _headerParameterKey = parameterKey;
}

// The parameter is itself a key and is localised before it goes into the text. Both keys are kept
// for the getters, whereas SetHeader with a finished text leaves the stored keys untouched.
void CExplorationWidget::SetHeaderByKey(const std::string& key, const std::string& parameterKey)
{
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    SetHeader(texts->Get(key.c_str(), parameterKey.empty() ? std::string() : texts->Get(parameterKey.c_str())));
    SetLogTextKey(key, parameterKey);
}

void CExplorationWidget::OnLocation(CWidget* widget)
{
    int slot;
    // Without the null tests, a null widget would match a button pointer that is still null.
    if (widget != nullptr && widget == _buttonA)
        slot = 0;
    else if (widget != nullptr && widget == _buttonB)
        slot = 1;
    else
        return;

    // The cast holds because widget has just been matched against one of the two CLocationButton
    // pointers.
    CLocationButton* button = static_cast<CLocationButton*>(widget);
    if (button->IsPlace())
    {
        // Places are only moved on from; the story is not asked about them.
        GameQueue()->Enqueue(new CHideExplorationWidgetEvent());
        QueueTravel(slot, false);
        return;
    }

    // The slot doubles as the index into the player's next locations, so A must show entry 0 and B
    // entry 1. With a single entry, B gives 1 < 1, which is false, and the destination stays null;
    // the plot is asked all the same.
    CPlace* destination = nullptr;
    if (_player != nullptr && static_cast<size_t>(slot) < _player->GetNextLocations().size())
        destination = _player->GetNextLocations()[slot];
    // Queued before the plot is asked, so the hide comes ahead of events the plot appends to the
    // same queue while answering. When the plot answers true, no travel event follows.
    GameQueue()->Enqueue(new CHideExplorationWidgetEvent());
    if (PlotOnLocationButtonClicked(destination))
        return;
    QueueTravel(slot, true);
}

void CExplorationWidget::OnSpecialLocation()
{
    // Releases the hold the game flow took when it showed the special view.
    GameQueue()->Unlock();
    if (_mainScene != nullptr && _mainScene->GetLogFrameWidget() != nullptr)
        _mainScene->GetLogFrameWidget()->Hide();
    // The screen hides before anything that waited behind the hold.
    GameQueue()->Front(new CHideExplorationWidgetEvent());
    // Without a special place the screen still goes away, but the player does not move.
    if (_specialPlace != nullptr && _player != nullptr)
        _player->TravelTo(_specialPlace, true);
}

void CExplorationWidget::Show()
{
    // The base show runs first, so the choice of buttons made after it has the last word on what
    // is visible.
    CWidget::Show();
    ShowLocationButtons();
    ShowLogFrameAsExploration();
}

void CExplorationWidget::ShowHeader(const std::string& text)
{
    SetHeader(text);
    // Calls the base by name, because this class's own Show would bring up buttons A and B.
    CWidget::Show();
    HideLocationButtons();
    ShowLogFrameAsExploration();
}

// textKey is the parameter, not the header's own key: the header is the EXPLORATION_SUCCESS text
// with the localised textKey filled in.
void CExplorationWidget::ShowSpecial(CPlace* place, const std::string& textKey)
{
    SetHeaderByKey("EXPLORATION_SUCCESS", textKey);
    CWidget::Show();
    SetLocation(place, BUTTON_SPECIAL);
    ShowSpecialLocationButton();
    ShowLogFrameAsExploration();
}

void CExplorationWidget::ShowLocationButtons()
{
    SetShown(_buttonA, true);
    SetShown(_buttonB, true);
    SetShown(_specialButton, false);
}

void CExplorationWidget::ShowSpecialLocationButton()
{
    SetShown(_specialButton, true);
    SetShown(_buttonA, false);
    SetShown(_buttonB, false);
}

void CExplorationWidget::HideLocationButtons()
{
    SetShown(_buttonA, false);
    SetShown(_buttonB, false);
    SetShown(_specialButton, false);
}

void CExplorationWidget::OnHide()
{
    CWidget::OnHide();
    // The frame of the header goes with it: left standing, it would be an empty band over the
    // popups and pictures that follow.
    CLogFrameWidget* frame = _mainScene != nullptr ? _mainScene->GetLogFrameWidget() : nullptr;
    // The frame is shared through the scene, so it is hidden only while it still has the
    // exploration layout; one already switched to another use stays up.
    if (frame != nullptr && frame->GetLayout() == CLogFrameWidget::LAYOUT_EXPLORATION)
        frame->Hide();
}

void CExplorationWidget::OnHideAnimEnd()
{
    // Clearing the flag along with the unlock makes one SetAnimating(true) release one lock. A
    // hide without the flag leaves the queue's lock alone.
    if (_animating)
    {
        GameQueue()->Unlock();
        _animating = false;
    }
    CWidget::OnHideAnimEnd();
}

// Without a plot the answer is false, so OnLocation goes on to queue the travel.
bool CExplorationWidget::PlotOnLocationButtonClicked(CPlace* destination)
{
    return _plot != nullptr && _plot->OnLocationButtonClicked(destination);
}

void CExplorationWidget::ShowLogFrameAsExploration()
{
    if (_mainScene != nullptr && _mainScene->GetLogFrameWidget() != nullptr)
        _mainScene->GetLogFrameWidget()->ShowAsExploration();
}
