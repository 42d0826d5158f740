// The bot's choices: what a player would press next on each screen, as the road table asks.

#include "Support/PlayBot.h"

#include <algorithm>

#include "Events/EventSystem.h"
#include "Events/GameEvents.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/AchievementsWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CombatSkillButton.h"
#include "GUI/Widgets/EncounterSpeechWidget.h"
#include "GUI/Widgets/DeathPopupWidget.h"
#include "GUI/Widgets/DialogueKillWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/DraggableItemSlot.h"
#include "GUI/Widgets/EncounterKillWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/EquipmentSlot.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/ExplorationWidgetSingle.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/ItemTile.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/LocationButtonBig.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/CreditsWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/CurrencyWidget.h"
#include "GUI/Widgets/Merchant/MerchantTradeWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/Merchant/PlayerTradeWidget.h"
#include "GUI/Widgets/Merchant/TradeWidget.h"
#include "GUI/Widgets/Merchant/WaresWidget.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/MultipleItemsOutcomeWidget.h"
#include "GUI/Widgets/Outcome/MultiplePlacesOutcomeWidget.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/QuestionWidget.h"
#include "GUI/Widgets/RestartReplayWidget.h"
#include "GUI/Widgets/SkillListWidget.h"
#include "GUI/Widgets/SkillPromptWidget.h"
#include "GUI/Widgets/SkillSlot.h"
#include "GUI/Widgets/SkillSlotsWidget.h"
#include "GUI/Widgets/SkillTile.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/StoryWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TextButtonWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"
#include "Game/Encounter/Encounter.h"
#include "Game/GameManager.h"
#include "Game/Item.h"
#include "Game/ItemsManager.h"
#include "Game/Locations/Location.h"
#include "Game/Locations/LocationsManager.h"
#include "Game/Locations/Place.h"
#include "Game/Merchants/Merchant.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Game/Plot/PlotAction.h"
#include "cocos2d.h"

namespace {

// The road's word for a sale of any valuable (a trade row's give=valuable).
const char* const AnyValuable = "valuable";
// The valuables a hero looking for one keeps at most, so that two finds fit in his pouch of five.
const int RoomKeptForAFind = 3;

// The touch panel of the item's tile in an item list, null when the list shows no tile of it.
cocos2d::Node* ItemTileNode(CItemListWidget* list, CItem* item)
{
    SItemTile* tile = list != nullptr && item != nullptr ? list->GetItemTile(item) : nullptr;
    cocos2d::Node* container = tile != nullptr && tile->node != nullptr ? tile->node->getChildByName("Container") : nullptr;
    return container != nullptr ? container->getChildByName("TouchPanel") : nullptr;
}

// What an item's bonuses are worth to a player, in the points the content prices them at.
double ItemWorth(CItem* item)
{
    if (item == nullptr)
        return 0.0;
    return item->GetFortitude() + 1.5 * item->GetWillpower() + 3.0 * item->GetDefense() +
           3.0 * (item->GetFortitudeDamage() + item->GetDefenseDamage() + item->GetWillpowerDamage()) -
           item->GetFizzleChance() / 5.0;
}

// The deck a player builds from the skills he has learned, best first, each with the copies of it
// he keeps (one of a skill used once a fight): the blast that goes past the foe's Defense and grows
// with the hero's Willpower damage, the echo that deals the last turn's blow again, then the blows
// by their size for their cost and their chance to fizzle. Skills that deal no damage stay out: in a
// fight the bot takes the offered blow that tells most, and would never use them.
const std::pair<const char*, int> DeckOrder[] = {
    {"ManaBlast", 2},       {"MimicShot", 2},      {"Spellbomb", 2},          {"GreaterFuror", 1},
    {"Furor", 2},           {"ResplendentBlow", 2}, {"Backstab", 1},          {"ShapeshiftersTalon", 1},
    {"BalefulStrike", 2},   {"Overpower", 1},      {"Bite", 1},               {"Vitriol", 1},
    {"InvadeMind", 1},      {"SteadyBlow", 3},     {"WildSwing", 1},          {"AlchemicalCloud", 1},
    {"Doom", 2},
};

// Drags of one skill into the deck before the bot lets it be.
const int DeckTries = 6;

// The child widget of that layout name, null when there is none.
CWidget* ChildWidget(CWidget* parent, const std::string& name)
{
    for (CWidget* child : parent->GetChildren())
    {
        if (child != nullptr && child->GetNodeName() == name)
            return child;
    }
    return nullptr;
}

} // namespace

CPlayBot::EReveal CPlayBot::RevealItemTile(CItemListWidget* list, CItem* item, cocos2d::Node*& tile, SAction& action)
{
    tile = ItemTileNode(list, item);
    if (tile == nullptr)
        return REVEAL_FAILED;
    return RevealTile(tile, list->GetListView(), {list->GetSliderCenterDown(), list->GetSliderSideDown()},
                      {list->GetSliderCenterUp(), list->GetSliderSideUp()}, "the item list", item->GetName(), action);
}

CPlayBot::EReveal CPlayBot::RevealTile(cocos2d::Node* tile, cocos2d::ui::ListView* view,
                                       const std::vector<CButtonWidget*>& down, const std::vector<CButtonWidget*>& up,
                                       const std::string& list, const std::string& name, SAction& action)
{
    if (_harness->WhyUntappable(tile).empty())
        return REVEAL_SHOWN;
    if (view == nullptr)
        return REVEAL_FAILED;
    // A player lets the list come to rest before he looks again.
    if (view->isAutoScrolling())
    {
        _refusals.push_back("waiting for " + list + " to scroll");
        return REVEAL_WAITING;
    }
    // Out of sight: the list's slider buttons scroll it toward the tile's end.
    const bool below = CGameHarness::GetTapPoint(tile).y < CGameHarness::GetTapPoint(view).y;
    const std::string what = "scroll " + list + (below ? " down" : " up") + " to " + name;
    for (CButtonWidget* button : below ? down : up)
    {
        if (button != nullptr && _harness->WhyUntappable(button).empty())
            return Try(button, what, action) ? REVEAL_ACTING : REVEAL_FAILED;
    }
    _refusals.push_back(what + ": no slider button to press; the tile: " + _harness->WhyUntappable(tile));
    return REVEAL_FAILED;
}

bool CPlayBot::TryNode(cocos2d::Node* node, const std::string& what, SAction& action)
{
    const std::string why = _harness->WhyUntappable(node);
    if (!why.empty())
    {
        _refusals.push_back(what + ": " + why);
        return false;
    }
    action = SAction();
    action.node = node;
    action.what = what;
    return true;
}

bool CPlayBot::Try(CWidget* widget, const std::string& what, SAction& action)
{
    const std::string why = _harness->WhyUntappable(widget);
    if (!why.empty())
    {
        _refusals.push_back(what + ": " + why);
        return false;
    }
    return TryNode(CGameHarness::GetTouchNode(widget), what, action);
}

bool CPlayBot::TryDrag(cocos2d::Node* from, cocos2d::Node* to, const std::string& what, SAction& action)
{
    if (to == nullptr)
    {
        _refusals.push_back(what + ": no target to drop on");
        return false;
    }
    const cocos2d::Vec2 target = CGameHarness::GetTapPoint(to);
    if (!CGameHarness::IsInsideDesignArea(target))
    {
        _refusals.push_back(what + ": the target lies outside the design area");
        return false;
    }
    if (!TryNode(from, what, action))
        return false;
    const cocos2d::Vec2 start = CGameHarness::GetTapPoint(from);
    action.drag = true;
    action.startX = start.x;
    action.startY = start.y;
    action.targetX = target.x;
    action.targetY = target.y;
    return true;
}

// ---- Choosing ------------------------------------------------------------------------------

bool CPlayBot::StaysOnRing() const
{
    // The question at a gate is answered by the descent queued behind it.
    const CEventBase* next = CEventSystem<CGameEventSystem>::GetInstance()->GetHead();
    const SBotNeed* need = Need(SBotNeed::TRAVEL);
    if (next == nullptr || !next->Is(EEvent::CResolveRingDescendEvent) || need == nullptr)
        return false;
    // A player who seeks a place of the ring he is on does not go down from it.
    CGameManager* manager = _harness->GetGameManager();
    CPlayer* player = manager->GetPlayer();
    const int ring = player->GetCurrentRing();
    for (const std::string& name : need->values)
    {
        // The gate itself asked for is the climb: from its upper ring the way up starts by going down.
        if (player->GetCurrentLocation() != nullptr && player->GetCurrentLocation()->GetName() == name)
            continue;
        for (const ExtraLocation& extra : player->GetExtraLocations())
        {
            if (extra.LocationName == name && extra.Ring == ring)
                return true;
        }
        CLocation* location = manager->GetLocationsManager()->Get(name);
        if (location != nullptr && location->IsOnRing(ring) && location->GetTier() <= player->GetLocationsTier())
            return true;
    }
    return false;
}

const SBotNeed* CPlayBot::Need(SBotNeed::EKind kind) const
{
    CPlot* plot = _harness->GetGameManager()->GetPlot();
    return _road.Find(_options.ending, plot->GetChapter(), plot->GetStep(), kind);
}

bool CPlayBot::IsRestingPlace(const std::string& name)
{
    return name == "Inn" || name == "HealersHut" || name == "MerrowInn";
}

CItem* CPlayBot::DraughtToDrink() const
{
    CGameManager* manager = _harness->GetGameManager();
    CInventory* inventory = manager->GetPlayer()->GetInventory();
    if (_drankForNextFight || inventory == nullptr || manager->GetPlot()->GetChapter() < 1)
        return nullptr;
    std::vector<CItem*> items;
    inventory->GetItems(ITEM_TYPE_MISC, items);
    for (CItem* item : items)
    {
        // Invisibility would slip past the story's own places too.
        if (item->GetUsable() && item->GetSubtype() == ITEM_SUBTYPE_POTION &&
            item->GetName() != "PotionOfInvisibility" && item->GetName() != "PotionOfNoEffect")
            return item;
    }
    return nullptr;
}

CItem* CPlayBot::BetterItem(int type) const
{
    CPlayer* player = _harness->GetGameManager()->GetPlayer();
    CInventory* inventory = player->GetInventory();
    if (inventory == nullptr)
        return nullptr;
    CItem* worn = type == ITEM_TYPE_WEAPON ? player->GetWeaponItem()
                  : type == ITEM_TYPE_GARB ? player->GetGarbItem()
                                           : player->GetAccessoryItem();
    // A cursed piece is not one a player takes off again at will.
    if (worn != nullptr && worn->GetCursed())
        return nullptr;
    std::vector<CItem*> items;
    inventory->GetItems(static_cast<EItemType>(type), items);
    CItem* best = nullptr;
    // What is kept for a trade comes off for anything else; so does a piece the hero may no longer
    // wear (another piece that let him wear it came off), which keeps him on the equipment screen.
    const bool mayStay = worn == nullptr || player->CanWearItem(worn) ||
                         (type == ITEM_TYPE_ACCESSORY && worn->GetType() == ITEM_TYPE_WEAPON);
    double bestWorth = KeptForTrade(worn) || !mayStay ? -1e9 : ItemWorth(worn);
    for (CItem* item : items)
    {
        const auto tries = _equipTries.find(item->GetName());
        if (item == worn || item->GetCursed() || !player->CanWearItem(item) || KeptForTrade(item) ||
            (tries != _equipTries.end() && tries->second >= 2))
            continue;
        // The same worth with a higher tier: the item's power, which the numbers do not show.
        const double worth = ItemWorth(item) + 0.1 * item->GetTier();
        if (worth > bestWorth + 0.05 * (worn != nullptr ? worn->GetTier() : 0) + 0.5)
        {
            best = item;
            bestWorth = worth;
        }
    }
    return best;
}

int CPlayBot::FreeCopies(CItem* item) const
{
    CPlayer* player = _harness->GetGameManager()->GetPlayer();
    CInventory* inventory = player->GetInventory();
    if (item == nullptr || inventory == nullptr || !player->HasItem(item->GetName()))
        return 0;
    return inventory->GetItemSlot(item)->GetCount() - player->GetEquippedCount(item);
}

bool CPlayBot::StoryHas(const std::string& good) const
{
    CPlot* plot = _harness->GetGameManager()->GetPlot();
    for (const CPlot::SStoryWant& want : CPlot::StoryWants())
        if (want.traded != nullptr && want.chapter == plot->GetChapter() &&
            std::find(want.goods.begin(), want.goods.end(), good) != want.goods.end() && plot->*want.traded)
            return true;
    return false;
}

bool CPlayBot::ServedOnTable(CTradeWidget* table, const std::string& good) const
{
    CItemsManager* items = _harness->GetGameManager()->GetItemsManager();
    if (table->CountItem(items->Get(good)) > 0)
        return true;
    for (const CPlot::SStoryWant& want : CPlot::StoryWants())
        if (std::find(want.goods.begin(), want.goods.end(), good) != want.goods.end())
            for (const std::string& other : want.goods)
                if (table->CountItem(items->Get(other)) > 0)
                    return true;
    return false;
}

bool CPlayBot::KeptForTrade(const CItem* item) const
{
    if (item == nullptr || StoryHas(item->GetName()))
        return false;
    CPlot* plot = _harness->GetGameManager()->GetPlot();
    for (const SBotNeed& need : _road.GetNeeds())
    {
        if (need.kind != SBotNeed::TRADE || need.chapter != plot->GetChapter() || need.step < plot->GetStep() ||
            (need.road != "any" && need.road != _options.ending))
            continue;
        if (std::find(need.give.begin(), need.give.end(), item->GetName()) != need.give.end())
            return true;
    }
    return false;
}

bool CPlayBot::HoldsGoodsFor(const SBotNeed& need) const
{
    CItemsManager* items = _harness->GetGameManager()->GetItemsManager();
    for (const std::string& name : need.give)
    {
        if (!StoryHas(name) && FreeCopies(items->Get(name)) > 0)
            return true;
    }
    return false;
}

bool CPlayBot::LostWaresOf(const SBotNeed& need) const
{
    if (!need.give.empty() || need.take.empty())
        return false;
    CPlayer* player = _harness->GetGameManager()->GetPlayer();
    for (const std::string& name : need.take)
    {
        if (player->HasItem(name))
            return false;
        for (const SBotNeed& other : _road.GetNeeds())
        {
            if (other.kind == SBotNeed::TRADE && other.chapter == need.chapter && other.step == need.step &&
                std::find(other.give.begin(), other.give.end(), name) != other.give.end())
                return false;
        }
    }
    return true;
}

int CPlayBot::ChooseDestination(const std::vector<std::string>& offered)
{
    if (offered.empty())
        return -1;
    for (const std::string& name : offered)
        ++_offeredHere[name];
    // A tired hero rests first when he can, whatever the road asks of him next.
    if (_fightsSinceRest >= 2)
    {
        for (size_t i = 0; i < offered.size(); ++i)
        {
            if (IsRestingPlace(offered[i]))
                return static_cast<int>(i);
        }
    }
    if (const SBotNeed* need = Need(SBotNeed::TRAVEL))
    {
        // The places a quest names one after another: those not yet been to at this step first.
        int again = -1;
        for (const std::string& wanted : need->values)
        {
            const auto found = std::find(offered.begin(), offered.end(), wanted);
            if (found == offered.end())
                continue;
            if (_travelledHere.insert(wanted).second)
                return static_cast<int>(found - offered.begin());
            if (again < 0)
                again = static_cast<int>(found - offered.begin());
        }
        if (again >= 0)
            return again;
    }
    return static_cast<int>(_random() % offered.size());
}

bool CPlayBot::Decide(SAction& action)
{
    // A player waits for what is appearing or going away before he reaches for the mouse.
    for (const std::string& widget : _snapshot.shownWidgets)
    {
        if (widget.find(" (showing)") != std::string::npos || widget.find(" (hiding)") != std::string::npos)
        {
            _refusals.push_back("waiting for " + widget);
            return false;
        }
    }
    // The credits cannot be skipped, and they cover everything: a player watches them to their end.
    if (IsOnScreen(_harness->GetMainScene()->GetCreditsWidget()))
    {
        _refusals.push_back("watching the credits roll");
        return false;
    }
    // Topmost first: the popups over everything, then the menu that holds the game, the screens.
    if (OnPopups(action))
        return true;
    CMainMenuWidget* menu = _harness->GetMainScene()->GetMainMenuWidget();
    if (IsOnScreen(menu))
        return OnMainMenu(action);
    // Past the ending a player watches it to its end and goes back to the menu; he travels no more.
    if (_harness->GetGameManager()->GetPlot()->GetChapter() == 8)
        return OnDialogue(action) || OnEndingOver(action);
    // The equipment screen covers the game: while it is up, only it is played (a press of the
    // bar's button that opened it would close it again).
    if (IsOnScreen(_harness->GetMainScene()->GetEquipmentWidget()))
        return OnEquipment(action);
    return OnMerchant(action) || OnSkills(action) || OnMenuScreens(action) ||
           OnDialogue(action) || OnFight(action) || OpenScreenFor(action) || OnGlowing(action) ||
           OnExploration(action);
}

bool CPlayBot::OnPopups(SAction& action)
{
    CMainScene* scene = _harness->GetMainScene();
    CTextBubbleWidget* bubble = scene->GetTextBubbleWidget();
    if (IsOnScreen(bubble) && bubble->IsCloseCallbackRegistered())
        return Try(bubble, "close the text bubble", action);

    for (CWidget* popup : {static_cast<CWidget*>(scene->GetQuestPopupWidget()),
                           static_cast<CWidget*>(scene->GetAchievementPopupWidget()),
                           static_cast<CWidget*>(scene->GetDeathPopupWidget())})
    {
        if (IsOnScreen(popup))
            return Try(popup, "close the " + popup->GetNodeName(), action);
    }

    if (CTextPopupWidget* popup = scene->GetTextPopupWidget(); IsOnScreen(popup))
    {
        // In answer mode its buttons show; in touch mode a tap anywhere on it goes on.
        if (_harness->WhyUntappable(popup->GetAcceptButton()).empty())
        {
            if (StaysOnRing())
                return Try(popup->GetCancelButton(), "stay on this ring", action);
            return Try(popup->GetAcceptButton(), "accept the text popup", action);
        }
        return Try(popup, "tap the text popup", action);
    }

    if (CQuestionWidget* question = scene->GetQuestionWidget(); IsOnScreen(question))
    {
        const SBotNeed* need = Need(SBotNeed::ANSWER);
        const bool no = need != nullptr && need->values[0] == "no";
        return Try(no ? question->GetNoButton() : question->GetYesButton(), no ? "answer no" : "answer yes", action);
    }

    for (CWidget* popup : {static_cast<CWidget*>(scene->GetItemOutcomeResultWidget()),
                           static_cast<CWidget*>(scene->GetPlaceOutcomeResultWidget()),
                           static_cast<CWidget*>(scene->GetSkillOutcomeResultWidget()),
                           static_cast<CWidget*>(scene->GetMultipleItemsWidget()),
                           static_cast<CWidget*>(scene->GetStoryWidget())})
    {
        if (IsOnScreen(popup))
            return Try(popup, "close the " + popup->GetNodeName(), action);
    }

    if (CMultiplePlacesOutcomeWidget* places = scene->GetMultiplePlacesWidget(); IsOnScreen(places))
    {
        std::vector<std::string> names;
        for (CPlace* place : places->GetPlaces())
            names.push_back(place != nullptr ? place->GetName() : std::string());
        const int choice = ChooseDestination(names);
        if (choice < 0 || !IsShown(places))
            return false;
        return TryNode(places->GetPanel(choice), "choose the place " + names[static_cast<size_t>(choice)], action);
    }

    if (CRestartReplayWidget* restart = scene->GetRestartReplayWidget(); IsOnScreen(restart))
        return Try(restart->GetReplayButton(), "replay the fight", action);
    return false;
}

bool CPlayBot::OnFight(SAction& action)
{
    CGameManager* manager = _harness->GetGameManager();
    CEncounterWidget* screen = manager->GetGuiMainScene()->GetEncounterWidget();
    CEncounter* encounter = manager->GetEncounter();
    if (!IsOnScreen(screen) || !encounter->IsActive())
        return false;
    if (IsOnScreen(screen->GetKillWidget()))
        return Try(screen->GetKillWidget()->GetButton(), "press the kill button", action);
    // A foe's words wait for a tap, as a player gives one.
    if (IsShown(screen->GetSpeechWidget()))
        return Try(screen->GetSpeechWidget(), "tap the foe's words away", action);
    if (!encounter->IsPlayerTurn() || encounter->HasPlayerMoved() || screen->AreCombatSkillsLocked())
        return false;

    // The offered skills, best first by what their previews deal (or the least, or the named one
    // first, as the road wants): the first the player can press is the one.
    const SBotNeed* need = Need(SBotNeed::FIGHT);
    const std::string wish = need != nullptr ? need->values[0] : "win";
    struct SCandidate
    {
        int slot;
        long long score;
    };
    std::vector<SCandidate> candidates;
    for (int slot = 0; slot < CEncounterWidget::SKILL_BUTTON_COUNT; ++slot)
    {
        CCombatSkillButton* button = screen->GetCombatSkillButton(slot);
        CCombatSkill& skill = encounter->GetCombatSkillsSlots()[static_cast<size_t>(slot)];
        if (button == nullptr || !skill.IsInstantiated() || button->IsLocked())
            continue;
        SCombatSkillTest test;
        encounter->TestCombatSkill(slot, test);
        // Expected damage in hundredths: a skill that may fizzle deals less on average.
        const long long damage = static_cast<long long>(test.FortitudeDamage + test.DefenseDamage + test.WillpowerDamage) *
                                 (100 - test.FizzleChance);
        long long score = wish == "lose" ? -damage : damage;
        if (wish == "win")
        {
            // The weakest pool decides a fight: first the blow that takes the largest share of
            // what is left of one of the enemy's pools, then the most damage.
            CActor* enemy = encounter->GetCurrentEnemy();
            const int left[] = {enemy->GetFortitude(), enemy->GetDefense(), enemy->GetWillpower()};
            const int dealt[] = {test.FortitudeDamage, test.DefenseDamage, test.WillpowerDamage};
            long long share = 0;
            for (int pool = 0; pool < 3; ++pool)
            {
                if (left[pool] > 0 && dealt[pool] > 0)
                    share = std::max(share, 1000LL * std::min(dealt[pool], left[pool]) / left[pool]);
            }
            score = share * (100 - test.FizzleChance) * 100000LL + damage;
        }
        if (wish != "win" && wish != "lose")
            score = skill.GetInstanceOfName() == wish ? 1 : 0;
        candidates.push_back({slot, score});
    }
    if (candidates.empty())
    {
        _refusals.push_back("the fight against " + encounter->GetCurrentEnemy()->GetInstanceOfName() +
                            " offers no skill to use");
        return false;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const SCandidate& a, const SCandidate& b) { return a.score > b.score; });
    CSkillPromptWidget* prompt = screen->GetSkillPrompt();
    for (const SCandidate& candidate : candidates)
    {
        CCombatSkillButton* button = screen->GetCombatSkillButton(candidate.slot);
        if (button->IsPushing() || button->IsDisplacing())
            return false;
        const std::string name =
            encounter->GetCombatSkillsSlots()[static_cast<size_t>(candidate.slot)].GetInstanceOfName() + " (" +
            button->GetNodeName() + ")";
        // The first press shows the preview, the second on the same button uses the skill.
        const bool selected = screen->GetSelectedSkill() == candidate.slot;
        if (selected && !IsShown(prompt))
            return false;
        if (Try(button, (selected ? "use the skill " : "choose the skill ") + name, action))
            return true;
    }
    return false;
}

bool CPlayBot::OnDialogue(SAction& action)
{
    CDialogueWidget* dialogue = _harness->GetMainScene()->GetDialogueWidget();
    if (!IsOnScreen(dialogue))
        return false;
    if (IsOnScreen(dialogue->GetKillWidget()))
        return Try(dialogue->GetKillWidget()->GetButton(), "press the dialogue's kill button", action);
    if (dialogue->IsPaused() && OpenScreenFor(action))
        return true;
    if (!IsShown(dialogue))
        return false;
    return Try(dialogue, "go on with the dialogue", action);
}

bool CPlayBot::ShowKindOf(CEquipmentWidget* equipment, CItem* item, SAction& action)
{
    // The list shows one kind at a time, or all three: the item's own kind is the shorter list.
    if (equipment->GetListWidget()->GetFilter() == item->GetType())
        return false;
    const char* filter = item->GetType() == ITEM_TYPE_WEAPON ? "WeaponButton"
                         : item->GetType() == ITEM_TYPE_GARB ? "ArmorButton"
                                                              : "AccessoryButton";
    CWidget* button = ChildWidget(equipment, filter);
    return button != nullptr && _harness->WhyUntappable(button).empty() &&
           Try(button, "show the kind of " + item->GetName() + " in the item list", action);
}

CPlayBot::EReveal CPlayBot::DragToSlot(CEquipmentWidget* equipment, CItem* item, const std::string& what,
                                       SAction& action)
{
    if (ShowKindOf(equipment, item, action))
        return REVEAL_ACTING;
    CEquipmentSlot* slot = item->GetType() == ITEM_TYPE_WEAPON ? equipment->GetWeaponSlot()
                           : item->GetType() == ITEM_TYPE_GARB ? equipment->GetArmorSlot()
                                                                : equipment->GetAccessorySlot();
    cocos2d::Node* tile = nullptr;
    const EReveal reveal = RevealItemTile(equipment->GetListWidget(), item, tile, action);
    if (reveal == REVEAL_FAILED && tile == nullptr)
        _refusals.push_back(what + ": no tile of it in the item list");
    if (reveal != REVEAL_SHOWN)
        return reveal;
    return TryDrag(tile, slot != nullptr ? slot->GetPanel() : nullptr, what, action) ? REVEAL_ACTING : REVEAL_FAILED;
}

bool CPlayBot::OnEquipment(SAction& action)
{
    CMainScene* scene = _harness->GetMainScene();
    CEquipmentWidget* equipment = scene->GetEquipmentWidget();
    if (!IsShown(equipment))
        return false;
    CPlayer* player = _harness->GetGameManager()->GetPlayer();
    if (const SBotNeed* need = Need(SBotNeed::EQUIP))
    {
        CItem* item = _harness->GetGameManager()->GetItemsManager()->Get(need->values[0]);
        const bool equipped = item != nullptr && (item == player->GetWeaponItem() || item == player->GetGarbItem() ||
                                                  item == player->GetAccessoryItem());
        if (item != nullptr && !equipped && player->HasItem(item->GetName()))
            return DragToSlot(equipment, item, "drag " + item->GetName() + " onto its equipment slot", action) ==
                   REVEAL_ACTING;
    }
    // Past the tutorial, the best of what he owns, slot by slot.
    if (_harness->GetGameManager()->GetPlot()->GetChapter() >= 1)
    {
        for (int type : {ITEM_TYPE_WEAPON, ITEM_TYPE_GARB, ITEM_TYPE_ACCESSORY})
        {
            CItem* item = BetterItem(type);
            if (item == nullptr)
                continue;
            switch (DragToSlot(equipment, item, "wear " + item->GetName() + ", better than what is worn", action))
            {
            case REVEAL_ACTING:
                // Only the drags count as tries, not the presses that bring the tile into sight.
                if (action.drag)
                    ++_equipTries[item->GetName()];
                return true;
            case REVEAL_WAITING:
                return false;
            case REVEAL_SHOWN:
            case REVEAL_FAILED:
                // Out of reach: not tried again and again.
                _equipTries[item->GetName()] = 2;
                if (_options.echoGame && !_refusals.empty())
                    Print("  ! " + _refusals.back());
                break;
            }
        }
    }
    CBottomPanelWidget* panel = scene->GetBottomPanelWidget();
    return panel != nullptr && IsOnScreen(panel->GetXButton()) &&
           Try(panel->GetXButton(), "leave the equipment screen", action);
}

cocos2d::Node* CPlayBot::EmptySkillSlot(int kind)
{
    CSkillsWidget* skills = _harness->GetMainScene()->GetSkillsWidget();
    CSkillSlotsWidget* slots = skills != nullptr ? skills->GetTab(static_cast<ESKillType>(kind)).slots : nullptr;
    if (slots == nullptr)
        return nullptr;
    for (CSkillSlot* slot : slots->GetSlots())
    {
        if (slot != nullptr && slot->GetSkillInfo().empty)
            return slot->GetRootNode();
    }
    return nullptr;
}

int CPlayBot::SkillKindToSlot() const
{
    CGameManager* manager = _harness->GetGameManager();
    if (manager->GetPlot()->GetChapter() < 1)
        return -1;
    CPlayer* player = manager->GetPlayer();
    // Learned passive and free stat skills work only from a slot; each kind is tried a few times.
    for (const auto& kind : {std::make_pair(SKILL_TYPE_PASSIVE, &player->GetAvailablePassiveSkills()),
                             std::make_pair(SKILL_TYPE_FREE, &player->GetAvailableFreeSkills())})
    {
        const auto tries = _slotTries.find(kind.first);
        const bool triedOut = tries != _slotTries.end() && tries->second >= 6;
        const CPlayer::PassiveSkillSlots& slotted =
            kind.first == SKILL_TYPE_PASSIVE ? player->GetPassiveSkills() : player->GetFreeSkills();
        const bool emptySlot =
            std::any_of(slotted.begin(), slotted.end(), [](const CPassiveSkill& skill) { return skill.IsEmpty(); });
        if (!triedOut && kind.second->Size() > 0 && emptySlot)
            return kind.first;
    }
    return -1;
}

bool CPlayBot::DragSkillIntoEmptySlot(int kind, SAction& action)
{
    CSkillsWidget* skills = _harness->GetMainScene()->GetSkillsWidget();
    if (skills->GetSkillMode() != kind)
        return Try(skills->GetTab(static_cast<ESKillType>(kind)).button, "show the skills of that kind", action);
    cocos2d::Node* emptySlot = EmptySkillSlot(kind);
    for (SSkillTile* tile : skills->GetSkillListWidget()->GetTiles())
    {
        cocos2d::Node* icon = tile->node != nullptr ? tile->node->getChildByName("Icon") : nullptr;
        cocos2d::Node* panel = icon != nullptr ? icon->getChildByName("TouchPanel") : nullptr;
        if (panel != nullptr && emptySlot != nullptr &&
            TryDrag(panel, emptySlot, "drag the skill " + tile->info.name + " into an empty slot", action))
            return true;
    }
    _refusals.push_back("fill the skill slots: no skill of the list can be dragged into an empty slot");
    return false;
}

bool CPlayBot::DeckChange(std::string& skill, int& slot) const
{
    CGameManager* manager = _harness->GetGameManager();
    const int chapter = manager->GetPlot()->GetChapter();
    if (chapter < 1 || chapter > 7)
        return false;
    CPlayer* player = manager->GetPlayer();
    CCombatSkillContainer& learned = player->GetAvailableCombatSkills();
    const CPlayer::CombatSkillSlots& slots = player->GetCombatSkills();
    std::map<std::string, int> slotted;
    for (const CCombatSkill* held : slots)
    {
        if (held != nullptr)
            ++slotted[held->GetName()];
    }
    const auto triedOut = [this](const std::string& name) {
        const auto tries = _deckTries.find(name);
        return tries != _deckTries.end() && tries->second >= DeckTries;
    };
    // The deck wanted: the best blows held, then what else is slotted while places are left.
    std::map<std::string, int> wanted;
    int places = static_cast<int>(CPlayer::CombatSkillSlotCount);
    for (const auto& [name, copies] : DeckOrder)
    {
        const int held = slotted[name] + static_cast<int>(learned.GetAmount(name));
        const int take = triedOut(name) ? std::min(slotted[name], places) : std::min({copies, held, places});
        wanted[name] += take;
        places -= take;
    }
    std::map<std::string, int> kept;
    for (const CCombatSkill* held : slots)
    {
        if (held != nullptr && ++kept[held->GetName()] > wanted[held->GetName()] && places > 0)
        {
            ++wanted[held->GetName()];
            --places;
        }
    }
    // The best wanted skill the deck lacks a copy of and the list holds one of.
    skill.clear();
    for (const auto& entry : DeckOrder)
    {
        const std::string name = entry.first;
        if (slotted[name] < wanted[name] && learned.GetAmount(name) > 0 && !triedOut(name))
        {
            skill = name;
            break;
        }
    }
    if (skill.empty())
        return false;
    // Its place: an empty slot, else the last slot of a skill held there once too often.
    slot = -1;
    std::map<std::string, int> seen;
    for (size_t index = 0; index < slots.size(); ++index)
    {
        if (slots[index] == nullptr)
        {
            slot = static_cast<int>(index);
            return true;
        }
        if (++seen[slots[index]->GetName()] > wanted[slots[index]->GetName()])
            slot = static_cast<int>(index);
    }
    return slot >= 0;
}

CPlayBot::EReveal CPlayBot::ChangeDeck(const std::string& skill, int slot, SAction& action)
{
    CSkillsWidget* skills = _harness->GetMainScene()->GetSkillsWidget();
    if (skills->GetSkillMode() != SKILL_TYPE_COMBAT)
        return Try(skills->GetTab(SKILL_TYPE_COMBAT).button, "show the combat skills", action) ? REVEAL_ACTING
                                                                                                 : REVEAL_FAILED;
    CSkillListWidget* list = skills->GetSkillListWidget();
    const std::vector<CSkillSlot*>& slots = skills->GetCombatSkillSlots()->GetSlots();
    CSkillSlot* target = static_cast<size_t>(slot) < slots.size() ? slots[static_cast<size_t>(slot)] : nullptr;
    cocos2d::Node* tile = nullptr;
    for (SSkillTile* entry : list->GetTiles())
    {
        cocos2d::Node* icon = entry->node != nullptr ? entry->node->getChildByName("Icon") : nullptr;
        if (entry->info.name == skill && icon != nullptr)
            tile = icon->getChildByName("TouchPanel");
    }
    if (target == nullptr || tile == nullptr)
    {
        _refusals.push_back("put " + skill + " in the deck: no tile of it in the list, or no slot " +
                            std::to_string(slot));
        return REVEAL_FAILED;
    }
    const EReveal reveal = RevealTile(tile, list->GetListView(), {list->GetSliderDown()}, {list->GetSliderUp()},
                                      "the skill list", skill, action);
    if (reveal != REVEAL_SHOWN)
        return reveal;
    const SSkillInfo& replaced = target->GetSkillInfo();
    return TryDrag(tile, target->GetRootNode(),
                   "put " + skill + " in the deck" + (replaced.empty ? "" : " in place of " + replaced.name), action)
               ? REVEAL_ACTING
               : REVEAL_FAILED;
}

bool CPlayBot::OnSkills(SAction& action)
{
    CMainScene* scene = _harness->GetMainScene();
    CSkillsWidget* skills = scene->GetSkillsWidget();
    if (!IsShown(skills))
        return false;
    CPlayer* player = _harness->GetGameManager()->GetPlayer();
    // The screen lets the player go only with every combat slot filled; the road may ask for it too.
    const bool fill = Need(SBotNeed::SLOT_SKILLS) != nullptr || !skills->IsHideable();
    if (fill && player->GetSlottedCombatSkillCount() < CPlayer::CombatSkillSlotCount)
        return DragSkillIntoEmptySlot(SKILL_TYPE_COMBAT, action);
    if (const int kind = SkillKindToSlot(); kind >= 0)
    {
        const bool chosen = DragSkillIntoEmptySlot(kind, action);
        if (!chosen || action.drag)
            ++_slotTries[kind];
        if (chosen)
            return true;
    }
    std::string skill;
    int slot = -1;
    if (DeckChange(skill, slot))
    {
        const EReveal change = ChangeDeck(skill, slot, action);
        // Only the drags count as tries, not the presses that bring the tile into sight; a skill
        // out of reach is not tried again and again.
        if ((change == REVEAL_ACTING && action.drag) || change == REVEAL_FAILED)
            _deckTries[skill] += change == REVEAL_FAILED ? DeckTries : 1;
        if (change == REVEAL_ACTING)
            return true;
        if (change == REVEAL_WAITING)
            return false;
    }
    CBottomPanelWidget* panel = scene->GetBottomPanelWidget();
    return panel != nullptr && IsOnScreen(panel->GetXButton()) && Try(panel->GetXButton(), "leave the skills screen", action);
}

namespace {
// The first free slot of one side of the trade table.
cocos2d::Node* EmptyTableSlot(CTradeWidget* table)
{
    for (int slot = 0; slot < table->GetSlotCount(); ++slot)
    {
        if (table->GetItem(slot) == nullptr && table->GetSlot(slot) != nullptr)
            return table->GetSlot(slot)->GetPanel();
    }
    return nullptr;
}
} // namespace

bool CPlayBot::OfferItem(CMerchantWidget* merchant, CItem* item, SAction& action)
{
    const std::string name = item->GetName();
    const std::string merchantName = merchant->GetMerchant() != nullptr ? merchant->GetMerchant()->GetName() : "";
    cocos2d::Node* tile = nullptr;
    switch (RevealItemTile(merchant->GetListWidget(), item, tile, action))
    {
    case REVEAL_SHOWN:
        return TryDrag(tile, EmptyTableSlot(merchant->GetPlayerTradeWidget()), "offer " + name + " to " + merchantName,
                       action);
    case REVEAL_ACTING:
        return true;
    case REVEAL_WAITING:
        return false;
    case REVEAL_FAILED:
        break;
    }
    if (tile != nullptr)
        return false;
    // The list shows one kind of item at a time: the filter of this one first.
    CButtonWidget* filter = item->GetType() == ITEM_TYPE_VALUABLE ? merchant->GetValuablesButton()
                            : item->GetType() == ITEM_TYPE_MISC   ? merchant->GetMiscButton()
                                                                  : merchant->GetUsefulItemsButton();
    return Try(filter, "show the kind of " + name + " in the item list", action);
}

int CPlayBot::BuyingShortfall(CMerchantWidget* merchant) const
{
    CTradeWidget* playerTable = merchant->GetPlayerTradeWidget();
    CTradeWidget* merchantTable = merchant->GetMerchantTradeWidget();
    if (merchantTable->GetItemCount() == 0)
        return -1;
    const int shortfall = merchantTable->GetCurrencyTotal() - playerTable->GetCurrencyTotal() -
                          merchant->GetPlayerCurrency()->GetValue();
    // A hero whose valuables are full makes room before he buys one more.
    std::vector<CItem*> received;
    std::vector<CItem*> given;
    merchantTable->GetItems(received);
    playerTable->GetItems(given);
    const bool room = _harness->GetGameManager()->GetPlayer()->GetInventory()->CanTake(received, given);
    return shortfall > 0 ? shortfall : room ? -1 : 0;
}

CItem* CPlayBot::ValuableToSell(CMerchantWidget* merchant, int shortfall) const
{
    CMerchant* buyer = merchant->GetMerchant();
    CInventory* inventory = _harness->GetGameManager()->GetPlayer()->GetInventory();
    if (buyer == nullptr || inventory == nullptr)
        return nullptr;
    // What the road asks for later is kept, one copy of it.
    std::set<std::string> kept;
    for (const SBotNeed& need : _road.GetNeeds())
    {
        for (const std::vector<std::string>* names : {&need.values, &need.give, &need.take})
            kept.insert(names->begin(), names->end());
    }
    std::vector<CItem*> copies;
    inventory->GetUniqueItems(ITEM_TYPE_VALUABLE, copies);
    // The cheapest that covers the price, else the dearest, and so on until the price is met.
    CItem* covering = nullptr;
    CItem* dearest = nullptr;
    for (CItem* item : copies)
    {
        const int held = static_cast<int>(std::count(copies.begin(), copies.end(), item));
        const int spare = held - static_cast<int>(kept.count(item->GetName())) -
                          merchant->GetPlayerTradeWidget()->CountItem(item);
        const int price = buyer->ComputeBuyPrice(item);
        if (spare <= 0 || price <= 0)
            continue;
        if (price >= shortfall && (covering == nullptr || price < buyer->ComputeBuyPrice(covering)))
            covering = item;
        if (dearest == nullptr || price > buyer->ComputeBuyPrice(dearest))
            dearest = item;
    }
    return covering != nullptr ? covering : dearest;
}

bool CPlayBot::OnMerchant(SAction& action)
{
    CMerchantWidget* merchant = _harness->GetMainScene()->GetMerchantWidget();
    if (!IsShown(merchant))
        return false;
    CGameManager* manager = _harness->GetGameManager();
    CPlot* plot = manager->GetPlot();
    CPlayer* player = manager->GetPlayer();
    const std::string merchantName = merchant->GetMerchant() != nullptr ? merchant->GetMerchant()->GetName() : "";
    const std::string tradeKey = merchantName + " at " + StepText(plot->GetChapter(), plot->GetStep());
    const SBotNeed* need = _road.FindTrade(_options.ending, plot->GetChapter(), plot->GetStep(), merchantName);
    if (need != nullptr && (_tradesDone.count(tradeKey) == 0 || HoldsGoodsFor(*need) || LostWaresOf(*need)))
    {
        CTradeWidget* playerTable = merchant->GetPlayerTradeWidget();
        CTradeWidget* merchantTable = merchant->GetMerchantTradeWidget();
        for (const std::string& name : need->give)
        {
            // "valuable" asks for a sale: one valuable the road asks for nowhere, whichever the hero holds.
            if (name == AnyValuable)
            {
                std::vector<CItem*> offered;
                playerTable->GetItems(offered);
                const bool onTable = std::any_of(offered.begin(), offered.end(), [](CItem* item) {
                    return item != nullptr && item->GetType() == ITEM_TYPE_VALUABLE;
                });
                if (CItem* sale = onTable ? nullptr : ValuableToSell(merchant, 0))
                    return OfferItem(merchant, sale, action);
                continue;
            }
            CItem* item = manager->GetItemsManager()->Get(name);
            if (item == nullptr || FreeCopies(item) <= 0 || StoryHas(name) || ServedOnTable(playerTable, name))
                continue;
            return OfferItem(merchant, item, action);
        }
        for (const std::string& name : need->take)
        {
            CWaresWidget* wares = merchant->GetWaresWidget();
            CItem* item = manager->GetItemsManager()->Get(name);
            if (item == nullptr || merchantTable->CountItem(item) > 0 || player->HasItem(name) || StoryHas(name))
                continue;
            for (int slot = 0; slot < CMerchantWidget::WARE_COUNT; ++slot)
            {
                if (wares->GetItem(slot) == item && wares->GetSlot(slot) != nullptr)
                    return TryDrag(wares->GetSlot(slot)->GetPanel(), EmptyTableSlot(merchantTable),
                                   "take " + name + " from " + merchantName, action);
            }
            _refusals.push_back("take " + name + ": " + merchantName + " does not offer it");
            // A valuable found is left when the pouch holds five dearer ones: while he looks for
            // one, the hero keeps room in it, a sale to each merchant who has the coins.
            const bool emptyTables = playerTable->GetItemCount() + merchantTable->GetItemCount() == 0;
            if (emptyTables && item->GetType() == ITEM_TYPE_VALUABLE &&
                player->GetInventory()->CountItems(ITEM_TYPE_VALUABLE) > RoomKeptForAFind &&
                merchant->GetMerchantCurrency()->GetValue() > 0)
            {
                if (CItem* sale = ValuableToSell(merchant, 0))
                    return OfferItem(merchant, sale, action);
            }
        }
        if (playerTable->GetItemCount() + merchantTable->GetItemCount() > 0)
        {
            if (const int shortfall = BuyingShortfall(merchant); shortfall >= 0)
            {
                if (CItem* sale = ValuableToSell(merchant, shortfall))
                    return OfferItem(merchant, sale, action);
                _refusals.push_back("buy from " + merchantName + ": coins and valuables do not cover the price");
                return Try(merchant->GetAcceptButton(), "leave " + merchantName + " without buying", action);
            }
            if (playerTable->GetCurrencyTotal() < merchantTable->GetCurrencyTotal() &&
                merchant->GetPlayerCurrency()->GetValue() > 0 &&
                _harness->WhyUntappable(merchant->GetPlayerPayButton()).empty())
                return Try(merchant->GetPlayerPayButton(), "pay the difference", action);
            // A sale to a merchant who takes nothing for free: he lays the price, or what the
            // hero's side is worth above his own, on his table.
            const bool free = merchant->GetMerchant() != nullptr && merchant->GetMerchant()->GetAcceptsFree();
            if (!free && merchantTable->GetCurrencyTotal() < playerTable->GetCurrencyTotal() &&
                merchant->GetMerchantCurrency()->GetValue() > 0 &&
                _harness->WhyUntappable(merchant->GetMerchantPayButton()).empty())
                return Try(merchant->GetMerchantPayButton(), "have " + merchantName + " pay for it", action);
            if (Try(merchant->GetTradeButton(), "trade with " + merchantName, action))
            {
                _tradesDone.insert(tradeKey);
                _pendingTradeLine = "trade with " + merchantName + " at " + StepText(plot->GetChapter(), plot->GetStep());
                _pendingTrade = need;
                // What lies on each side as the trade is pressed, for the road's line once it is made.
                _pendingOffered.clear();
                _pendingTaken.clear();
                for (const auto& side : {std::make_pair(playerTable, &_pendingOffered),
                                         std::make_pair(merchantTable, &_pendingTaken)})
                {
                    std::vector<CItem*> items;
                    side.first->GetItems(items);
                    for (CItem* item : items)
                    {
                        if (item != nullptr)
                            side.second->push_back(item->GetName());
                    }
                }
                return true;
            }
            return false;
        }
    }
    return Try(merchant->GetAcceptButton(), "leave " + (merchantName.empty() ? "the merchant" : merchantName), action);
}

bool CPlayBot::OnMenuScreens(SAction& action)
{
    CMainScene* scene = _harness->GetMainScene();
    // A draught before the next fight, from the list of the valuables screen.
    CValuablesWidget* valuables = scene->GetValuablesWidget();
    if (CItem* draught = DraughtToDrink(); draught != nullptr && IsShown(valuables))
    {
        cocos2d::Node* tile = nullptr;
        switch (RevealItemTile(valuables->GetListWidget(), draught, tile, action))
        {
        case REVEAL_ACTING:
            return true;
        case REVEAL_WAITING:
            return false;
        case REVEAL_SHOWN:
        {
            cocos2d::Node* container = tile->getParent();
            cocos2d::Node* use = container != nullptr ? container->getChildByName("UseItemButton") : nullptr;
            if (TryNode(use, "drink " + draught->GetName() + " before the next fight", action))
            {
                _drankForNextFight = true;
                return true;
            }
            break;
        }
        case REVEAL_FAILED:
            break;
        }
        // Out of reach: not looked for again until the next fight.
        _drankForNextFight = true;
    }
    for (CWidget* screen : {static_cast<CWidget*>(scene->GetValuablesWidget()),
                            static_cast<CWidget*>(scene->GetAchievementsWidget())})
    {
        if (!IsShown(screen))
            continue;
        CBottomPanelWidget* panel = scene->GetBottomPanelWidget();
        return panel != nullptr && Try(panel->GetXButton(), "leave the " + screen->GetNodeName(), action);
    }
    // The roads craft nothing: a crafting device met on the way is left as it stands.
    if (IsShown(scene->GetAmalgamationWidget()))
        return Try(scene->GetAmalgamationWidget()->GetCancelButton(), "leave the amalgamation device", action);
    if (IsShown(scene->GetCrucibleWidget()))
        return Try(scene->GetCrucibleWidget()->GetCancelButton(), "leave the crucible", action);
    return false;
}

bool CPlayBot::OpenScreenFor(SAction& action)
{
    CGameManager* manager = _harness->GetGameManager();
    CBottomPanelWidget* panel = manager->GetGuiMainScene()->GetBottomPanelWidget();
    if (panel == nullptr)
        return false;
    if (const SBotNeed* need = Need(SBotNeed::EQUIP))
    {
        CPlayer* player = manager->GetPlayer();
        CItem* item = manager->GetItemsManager()->Get(need->values[0]);
        const bool equipped = item != nullptr && (item == player->GetWeaponItem() || item == player->GetGarbItem() ||
                                                  item == player->GetAccessoryItem());
        if (item != nullptr && !equipped && player->HasItem(item->GetName()))
            return Try(panel->GetEquipmentButton(), "open the equipment screen to equip " + item->GetName(), action);
    }
    return false;
}

bool CPlayBot::OnGlowing(SAction& action)
{
    // A glow is the tutorial's way of pointing at what to press next.
    std::vector<CWidget*> pending;
    ForEachTopLevelWidget(_harness->GetMainScene(), [&pending](const char*, CWidget* widget) {
        if (widget->IsVisible())
            pending.push_back(widget);
    });
    while (!pending.empty())
    {
        CWidget* widget = pending.back();
        pending.pop_back();
        if (widget->IsGlowing() && IsShown(widget) && _harness->WhyUntappable(widget).empty())
            return Try(widget, "press the glowing " + widget->GetNodeName(), action);
        for (CWidget* child : widget->GetChildren())
        {
            if (child != nullptr && child->IsVisible())
                pending.push_back(child);
        }
    }
    return false;
}

bool CPlayBot::OnExploration(SAction& action)
{
    CMainScene* scene = _harness->GetMainScene();
    if (CExplorationWidgetSingle* single = scene->GetExplorationSingleWidget(); IsShown(single))
        return Try(single->GetButton(), "travel to the one location offered", action);

    CExplorationWidget* exploration = scene->GetExplorationWidget();
    if (!IsShown(exploration))
        return false;
    // Before he travels on, a player puts on what he found that is better, and drinks a draught.
    CBottomPanelWidget* panel = scene->GetBottomPanelWidget();
    // The button opens and closes the screen: pressed again while the screen comes in or its list
    // scrolls, it would close it again.
    if (CItem* draught = DraughtToDrink();
        panel != nullptr && draught != nullptr && !IsOnScreen(scene->GetValuablesWidget()))
    {
        if (_harness->WhyUntappable(panel->GetValuablesButton()).empty())
            return Try(panel->GetValuablesButton(), "open the valuables screen to drink " + draught->GetName(), action);
    }
    // The skills screen stands over the exploration screen; its button would close it again while
    // its list scrolls.
    const bool skillsOpen = IsOnScreen(scene->GetSkillsWidget());
    if (panel != nullptr && !skillsOpen && SkillKindToSlot() >= 0 &&
        _harness->WhyUntappable(panel->GetSkillsButton()).empty())
        return Try(panel->GetSkillsButton(), "open the skills screen to slot a learned skill", action);
    std::string skill;
    int slot = -1;
    if (panel != nullptr && !skillsOpen && DeckChange(skill, slot) &&
        _harness->WhyUntappable(panel->GetSkillsButton()).empty())
        return Try(panel->GetSkillsButton(), "open the skills screen to put " + skill + " in the deck", action);
    if (panel != nullptr && _harness->GetGameManager()->GetPlot()->GetChapter() >= 1)
    {
        for (int type : {ITEM_TYPE_WEAPON, ITEM_TYPE_GARB, ITEM_TYPE_ACCESSORY})
        {
            CItem* item = BetterItem(type);
            if (item != nullptr && _harness->WhyUntappable(panel->GetEquipmentButton()).empty())
                return Try(panel->GetEquipmentButton(), "open the equipment screen to wear " + item->GetName(), action);
        }
    }
    if (IsOnScreen(exploration->GetCButton()))
    {
        CPlace* place = exploration->GetCButton()->GetPlaceRef();
        return Try(exploration->GetCButton(), "travel to " + (place != nullptr ? place->GetName() : "the special place"),
                   action);
    }
    std::vector<CLocationButton*> buttons;
    std::vector<std::string> names;
    for (CLocationButton* button : {exploration->GetAButton(), exploration->GetBButton()})
    {
        if (IsShown(button) && button->GetPlaceRef() != nullptr)
        {
            buttons.push_back(button);
            names.push_back(button->GetPlaceRef()->GetName());
        }
    }
    const int choice = ChooseDestination(names);
    if (choice < 0)
        return false;
    return Try(buttons[static_cast<size_t>(choice)], "travel to " + names[static_cast<size_t>(choice)], action);
}

bool CPlayBot::OnMainMenu(SAction& action)
{
    CMainMenuWidget* menu = _harness->GetMainScene()->GetMainMenuWidget();
    // Back at the menu after the ending, the road is over.
    if (!IsShown(menu) || _harness->GetGameManager()->GetPlot()->GetChapter() == 8)
        return false;
    return Try(menu->GetPlayButton(), _options.resumeFolder.empty() ? "start a new game" : "resume the saved game", action);
}

bool CPlayBot::OnEndingOver(SAction& action)
{
    // The ending is over once its last screen has gone and the game has nothing more to show: the
    // hero stands on the exploration screen.
    CMainScene* scene = _harness->GetMainScene();
    if (!IsShown(scene->GetExplorationWidget()) || IsOnScreen(scene->GetCreditsWidget()) ||
        !_snapshot.rolling.empty() || _snapshot.AnyAnimation())
        return false;
    for (const SGameSnapshot::SQueue& queue : _snapshot.queues)
    {
        if (queue.events > 0 || queue.locks > 0)
            return false;
    }
    CBottomPanelWidget* panel = scene->GetBottomPanelWidget();
    return panel != nullptr && Try(panel->GetHomeButton(), "go back to the main menu", action);
}
