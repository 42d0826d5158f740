/*
 * Presents a single location with a localised header, its name and its icon, and sends the player
 * there on a press. Show stores the location, fills in the texts and icon and then runs the base
 * show. The stored location is what RefreshText and OnButtonTouched work from, until Hide clears
 * it.
 */
#include "GUI/Widgets/ExplorationWidgetSingle.h"

#include "Game/Locations/Location.h"
#include "Game/Player/Player.h"
#include "GUI/Widgets/LocationButtonBig.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Localization/LocalizationSystem.h"
#include "UI/Text.h"

const char* const CExplorationWidgetSingle::LAYOUT_FILE = "Widgets/ExplorationWidgetSingleNode.csb";

CExplorationWidgetSingle::CExplorationWidgetSingle()
    : CWidget(LAYOUT_FILE, true)
    , _headerText(nullptr)
    , _footerText(nullptr)
    , _location(nullptr)
    , _player(nullptr)
    , _button(nullptr)
{
}

void CExplorationWidgetSingle::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _headerText = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Header"));
    _footerText = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Footer"));
}

void CExplorationWidgetSingle::RegisterChildren()
{
    _button = RegisterChild<CLocationButtonBig>("Button");
    _button->GetTouchedEvent() +=
        new CWidgetDefaultCallback<CExplorationWidgetSingle, &CExplorationWidgetSingle::OnButtonTouched>(this);
}

void CExplorationWidgetSingle::SetPlayer(CPlayer* player)
{
    _player = player;
}

void CExplorationWidgetSingle::Show(CLocation* location)
{
    // Must be stored before RefreshText, which reads the name from the field.
    _location = location;
    RefreshText();
    if (_button != nullptr && location != nullptr)
        _button->SetLocationIcon(location->GetIcon());
    CWidget::Show();
}

void CExplorationWidgetSingle::RefreshText()
{
    CLocalizationSystem* texts = CLocalizationSystem::GetInstance();
    if (_headerText != nullptr)
        SetTextWrapped(_headerText, texts->Get("LOCATION_ENTER"));
    // Without a location, as after Hide, the footer keeps its last text.
    if (_footerText != nullptr && _location != nullptr)
        SetTextWrapped(_footerText, texts->Get(_location->GetName().c_str()));
}

void CExplorationWidgetSingle::OnButtonTouched()
{
    // The story has queued what follows: no entering hooks, no place script.
    if (_location != nullptr && _player != nullptr)
        _player->TravelTo(_location, true);
    // Comes after the travel, because Hide clears the location that TravelTo is given.
    Hide();
}

void CExplorationWidgetSingle::Hide()
{
    CWidget::Hide();
    // A press that arrives after this finds no location and does not travel a second time.
    _location = nullptr;
}
