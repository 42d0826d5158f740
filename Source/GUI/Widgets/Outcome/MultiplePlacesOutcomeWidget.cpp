/*
 * Offers up to three places side by side and runs the one the player clicks. Init ties each
 * column's footer and click panel to an index, Show fills the columns from the list under the same
 * indices, and OnChoice looks the clicked index up in that list, enters the place, reports it and
 * hides the popup. The list holds plain pointers, so the places must live until the choice is
 * made.
 */
#include "GUI/Widgets/Outcome/MultiplePlacesOutcomeWidget.h"

#include "Audio/AudioSystem.h"
#include "GUI/Widgets/PlaceSlot.h"
#include "Game/Achievements/AchievementsManager.h"
#include "Game/Locations/Place.h"
#include "Game/Merchants/Merchant.h"
#include "Game/Player/Player.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Node.h"
#include "UI/Text.h"
#include "UI/Widget.h"

#include <string>

const char* const CMultiplePlacesOutcomeWidget::LAYOUT_FILE = "Widgets/OutcomeMultiplePlaces.csb";

namespace {

// Where each choice's footer and click panel sit in the layout, left to right.
struct SPlaceColumn
{
    const char* group;
    const char* footer;
    const char* panel;
};

// The row number is the index shared by slots, footers, panels and places; the groups count from
// 1, so Place1 goes with Footer0 and Slot0.
const SPlaceColumn COLUMNS[CMultiplePlacesOutcomeWidget::SLOT_COUNT] = {
    {"Place1", "Footer0", "LeftPanel"},
    {"Place2", "Footer1", "MidPanel"},
    {"Place3", "Footer2", "RightPanel"},
};

} // namespace

// Reads the place without a null test, so callers check it first, as OnChoice does.
void PlayEntrySound(CPlace* place)
{
    const std::string sound = place->GetSoundEffect();
    if (sound.empty())
        return;
    CAudioSystem::GetInstance(false);
    CAudioSystem::PlayEffect(sound);
}

CMultiplePlacesOutcomeWidget::CMultiplePlacesOutcomeWidget()
    : CWidget(LAYOUT_FILE, true)
    , _player(nullptr)
    , _achievementsManager(nullptr)
    , _placeSlots()
    , _footers()
    , _header(nullptr)
    , _leftPanel(nullptr)
    , _midPanel(nullptr)
    , _rightPanel(nullptr)
{
}

CMultiplePlacesOutcomeWidget::~CMultiplePlacesOutcomeWidget() = default;

void CMultiplePlacesOutcomeWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    for (int i = 0; i < SLOT_COUNT; ++i)
        _placeSlots[i] = RegisterChild<CPlaceSlot>("Slot" + std::to_string(i));
}

// The index must lie in 0 to 2, as it is not checked; the result is null for a panel that Init did
// not find.
cocos2d::ui::Widget* CMultiplePlacesOutcomeWidget::GetPanel(int index) const
{
    cocos2d::ui::Widget* const panels[SLOT_COUNT] = {_leftPanel, _midPanel, _rightPanel};
    return panels[index];
}

void CMultiplePlacesOutcomeWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _header = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Header"));
    cocos2d::ui::Widget** panels[SLOT_COUNT] = {&_leftPanel, &_midPanel, &_rightPanel};
    for (int i = 0; i < SLOT_COUNT; ++i)
    {
        cocos2d::Node* group = GetChildByName(COLUMNS[i].group);
        // A column without its group keeps a null footer and panel: Show skips the footer, and no
        // click listener is set there.
        if (group == nullptr)
            continue;
        _footers[i] = dynamic_cast<cocos2d::ui::Text*>(GetChildByNameBFS(COLUMNS[i].footer, group));
        *panels[i] = dynamic_cast<cocos2d::ui::Widget*>(GetChildByNameBFS(COLUMNS[i].panel, group));
        // The engine's click bypasses the touched event: a choice plays no click sound.
        if (*panels[i] != nullptr)
            (*panels[i])->addClickEventListener([this, i](cocos2d::Ref*) { OnChoice(static_cast<size_t>(i)); });
    }
    // A click beside the three places does nothing.
    if (auto* panel = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName("Panel")))
    {
        panel->setTouchEnabled(false);
        panel->setVisible(false);
    }
    else if (cocos2d::Node* plain = GetChildByName("Panel"))
    {
        plain->setVisible(false);
    }
}

void CMultiplePlacesOutcomeWidget::Show(const std::vector<CPlace*>& places)
{
    _places = places;
    for (size_t i = 0; i < SLOT_COUNT; ++i)
    {
        // With two places, i = 2 gives null: the right slot is cleared, and a click there ends at
        // the null test in OnChoice.
        CPlace* place = i < _places.size() ? _places[i] : nullptr;
        // Fewer places than slots leave the rest empty rather than showing the last choice again.
        if (place == nullptr)
        {
            _placeSlots[i]->Clear();
            if (_footers[i] != nullptr)
                _footers[i]->setString(std::string());
            continue;
        }
        // The cast relies on IsMerchant being true for CMerchant objects only; a merchant shows
        // its own icon node instead of the place's node.
        CMerchant* merchant = place->IsMerchant() ? static_cast<CMerchant*>(place) : nullptr;
        _placeSlots[i]->Set(merchant != nullptr ? merchant->GetIconNode() : place->GetGUINode());
        if (_footers[i] != nullptr)
            _footers[i]->setString(CLocalizationSystem::GetInstance()->Get(place->GetName().c_str()));
    }
    CWidget::Show();
}

void CMultiplePlacesOutcomeWidget::OnLeft()
{
    OnChoice(0);
}

void CMultiplePlacesOutcomeWidget::OnMid()
{
    OnChoice(1);
}

void CMultiplePlacesOutcomeWidget::OnRight()
{
    OnChoice(2);
}

void CMultiplePlacesOutcomeWidget::OnChoice(size_t index)
{
    // A click while the popup still comes in would run the place without closing the popup,
    // and a second click would run another one.
    CPlace* place = index < _places.size() ? _places[index] : nullptr;
    if (place == nullptr || _state != STATE_SHOWN)
        return;
    PlayEntrySound(place);
    place->OnEnter();
    if (_achievementsManager != nullptr)
        _achievementsManager->OnPlaceEnter(place->GetName());
    if (_player != nullptr)
    {
        // Written after OnEnter, so it replaces a last outcome that the place's script may have
        // set; a place named Inn gives PL_Inn.
        _player->SetLastOutcome("PL_" + place->GetName());
        _player->UpdateStatsWidget();
    }
    Hide();
}
