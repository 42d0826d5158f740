/*
 * Burns the slotted items, coins and sulfur for at most one reward. Slots hold plain pointers, and
 * filling them takes nothing from the player. Burn clamps the coins, draws a roll and lets either
 * the Crooked Cat or the reward rows decide while the slots are still filled; Sacrifice then
 * empties them, charges the coins and pays out. Afterwards the same slots and coin count hold what
 * came back, and count as input to the next burn unless they are cleared.
 */
#include "Game/Crucible.h"

#include <algorithm>
#include <cstdlib>

#include "Game/Achievements/AchievementsManager.h"
#include "Game/Item.h"
#include "Game/ItemsManager.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"

namespace
{
// What a reward row looks at: the roll (1 to 99) and what was put in.
struct SBurn
{
    int roll;
    int total;
    int currency;
    bool sulfur;
    bool potion;
};

enum ERewardKind
{
    REWARD_NOTHING,
    REWARD_TIER_FOUR_USABLE,
    REWARD_NAMED_ITEM,
    REWARD_COINS,
    REWARD_BLACK_DIAMOND,
};

// The first row whose condition holds decides the reward. The products are taken in double
// precision and compared strictly.
struct SRewardRow
{
    bool (*condition)(const SBurn& burn);
    ERewardKind kind;
    const char* itemName;
};

// Order matters. Without sulfur, rolls up to 32 give nothing, so the later rows see 33 to 99 and
// the last row is reached only with sulfur. With sulfur and a total of 500 the limits are 6, 20
// and 25: roll 3 gives a tier-four usable, 10 an ArcaneVessel, and 22 gives coins if at most 24
// coins went in. Otherwise 22 leads to the black diamond choice with a potion, or to a
// HealingPotion without one.
const SRewardRow rewardRows[] = {
    {[](const SBurn& burn) { return burn.roll <= 32 && !burn.sulfur; }, REWARD_NOTHING, nullptr},
    {[](const SBurn& burn) { return 0.012 * burn.total > burn.roll; }, REWARD_TIER_FOUR_USABLE, nullptr},
    {[](const SBurn& burn) { return 0.04 * burn.total > burn.roll; }, REWARD_NAMED_ITEM, "ArcaneVessel"},
    {[](const SBurn& burn) { return 0.05 * burn.total > burn.roll && burn.currency <= 24; }, REWARD_COINS, nullptr},
    {[](const SBurn& burn) { return burn.roll > 24 || burn.potion; }, REWARD_BLACK_DIAMOND, nullptr},
    {[](const SBurn&) { return true; }, REWARD_NAMED_ITEM, "HealingPotion"},
};

// The Crooked Cat with which of its two companions; the first matching row wins. Only the full
// trio is burned, and then for nothing.
struct SCrookedCatRow
{
    // A false flag means the companion is not looked at, not that it must be absent, so the full
    // trio has to come first and the last row matches whatever is left.
    bool needsCurseEater;
    bool needsFirebreath;
    const char* message;
    bool burns;
};

const SCrookedCatRow crookedCatRows[] = {
    {true, true, "CRUCIBLE_INFO_CROOKED_CAT_1", true},
    {true, false, "CRUCIBLE_INFO_CROOKED_CAT_2", false},
    {false, true, "CRUCIBLE_INFO_CROOKED_CAT_3", false},
    {false, false, "CRUCIBLE_INFO_CROOKED_CAT_4", false},
};

const int tierFourUsable = 4;
const int rewardCoinsBase = 30;
// The remainder adds 0 to 19, so a payout is 30 to 49 coins.
const int rewardCoinsSpread = 20;
} // namespace


CCrucible::CCrucible()
    : _player(nullptr)
    , _itemsManager(nullptr)
    , _achievementsManager(nullptr)
    , _items{}
    , _message("CRUCIBLE_INFO_PRE_BURN")
    , _currency(0)
    , _sulfur(false)
{
}

unsigned int CCrucible::PushItem(CItem* item)
{
    for (unsigned int index = 0; index < SlotCount; ++index)
    {
        if (!_items[index])
        {
            _items[index] = item;
            return index;
        }
    }
    return NoSlot;
}

void CCrucible::SetItem(CItem* item, unsigned int index)
{
    if (!_items[index])
        _items[index] = item;
}

void CCrucible::ClearItems()
{
    std::fill(std::begin(_items), std::end(_items), nullptr);
}

int CCrucible::CountItem(CItem* item) const
{
    // Passing null counts the empty slots.
    return static_cast<int>(std::count(std::begin(_items), std::end(_items), item));
}

bool CCrucible::IsFull() const
{
    return std::find(std::begin(_items), std::end(_items), nullptr) == std::end(_items);
}

int CCrucible::GetTotalCost() const
{
    int total = _currency;
    for (CItem* item : _items)
    {
        if (item)
            total += item->GetPrice();
    }
    return total;
}

int CCrucible::GetMostExpensiveItemSacrificedCost() const
{
    int highest = 0;
    for (CItem* item : _items)
    {
        if (item)
            highest = std::max(highest, item->GetPrice());
    }
    return highest;
}

bool CCrucible::SacrificedItem(const std::string& itemName) const
{
    for (CItem* item : _items)
    {
        if (item && item->GetName() == itemName)
            return true;
    }
    return false;
}

bool CCrucible::SacrificedSubtype(EItemSubtype subtype) const
{
    for (CItem* item : _items)
    {
        if (item && item->GetSubtype() == subtype)
            return true;
    }
    return false;
}

void CCrucible::DestroyAllCurrency()
{
    ClampCurrencyToPlayer();
    // Saved before the field is zeroed. With 100 coins owned and 150 entered, the clamp makes this
    // 100 and the player ends at 0.
    const int burned = _currency;
    _currency = 0;
    SetPlayerCurrency(GetPlayerCurrency() - burned);
}

void CCrucible::DestroyAllItems()
{
    for (CItem*& item : _items)
    {
        if (!item)
            continue;
        RemovePlayerItem(item);
        item = nullptr;
    }
    // Sulfur is a flag and fills no slot, so it is removed by name.
    if (_sulfur)
        RemovePlayerItem("Sulfur");
}

void CCrucible::Burn()
{
    // The screen's coin input is not trusted: what the roll weighs is what can be paid.
    ClampCurrencyToPlayer();
    // Sulfur adds no worth: sulfur alone, or input worth 0 in total, burns nothing and leaves the
    // message as it was.
    if (GetTotalCost() <= 0)
        return;
    // Drawn before the Crooked Cat check, so the random sequence advances even when the cat
    // ignores the roll.
    const int roll = std::rand() % 99 + 1;
    _message = "CRUCIBLE_INFO_POST_BURN";
    if (SacrificedItem("TheCrookedCat"))
    {
        if (ApplyCrookedCat())
            Sacrifice(SReward());
        return;
    }
    Sacrifice(RollReward(roll));
}

bool CCrucible::ApplyCrookedCat()
{
    const bool curseEater = SacrificedItem("CurseEater");
    const bool firebreath = SacrificedItem("PotionOfFirebreath");
    for (const SCrookedCatRow& row : crookedCatRows)
    {
        if ((row.needsCurseEater && !curseEater) || (row.needsFirebreath && !firebreath))
            continue;
        _message = row.message;
        return row.burns;
    }
    return false;
}

CCrucible::SReward CCrucible::RollReward(int roll) const
{
    const SBurn burn = {roll, GetTotalCost(), _currency, _sulfur, SacrificedSubtype(ITEM_SUBTYPE_POTION)};
    SReward reward;
    for (const SRewardRow& row : rewardRows)
    {
        if (!row.condition(burn))
            continue;
        switch (row.kind)
        {
        case REWARD_NOTHING:
            break;
        case REWARD_TIER_FOUR_USABLE:
            reward.item = _itemsManager ? _itemsManager->GetRandomItem(tierFourUsable, ITEM_TYPE_USABLE) : nullptr;
            break;
        case REWARD_NAMED_ITEM:
            reward.item = FindItem(row.itemName);
            break;
        case REWARD_COINS:
            reward.currency = rewardCoinsBase + std::rand() % rewardCoinsSpread;
            break;
        case REWARD_BLACK_DIAMOND:
            reward.item = BlackDiamondChoice();
            break;
        }
        // Ends the loop at the first matching row, even when that row gives nothing or its lookup
        // returned null.
        break;
    }
    return reward;
}

CItem* CCrucible::BlackDiamondChoice() const
{
    if (SacrificedItem("BlackDiamond"))
        return FindItem("PotionOfNoEffect");
    CItem* blackDiamond = FindItem("BlackDiamond");
    const int blackDiamondPrice = blackDiamond ? blackDiamond->GetPrice() : 0;
    const int highest = GetMostExpensiveItemSacrificedCost();
    // The comparison is strict, and coins do not count. With a black diamond priced 150, a dearest
    // item of 200 returns the diamond, while one of 150 passes that price to
    // GetValuableWithHigherCost.
    if (blackDiamondPrice < highest)
        return blackDiamond;
    return _itemsManager ? _itemsManager->GetValuableWithHigherCost(highest) : nullptr;
}

CItem* CCrucible::FindItem(const char* name) const
{
    return _itemsManager ? _itemsManager->Get(name) : nullptr;
}

void CCrucible::Sacrifice(const SReward& reward)
{
    // Copied first because DestroyAllItems nulls the slots and the achievements call at the end
    // still needs the names.
    std::string names[SlotCount];
    for (unsigned int index = 0; index < SlotCount; ++index)
        names[index] = _items[index] ? _items[index]->GetName() : std::string();

    DestroyAllItems();
    DestroyAllCurrency();
    // Paid after the charge: 100 coins owned, 20 put in and 35 won go from 100 to 80 to 115, and
    // _currency then holds the 35.
    SetPlayerCurrency(GetPlayerCurrency() + reward.currency);
    _currency = reward.currency;

    // A reward the inventory refused never reached the player, so the slot must not show it.
    CInventory* inventory = GetPlayerInventory();
    // The slots were just emptied, so an accepted reward lands in slot 0.
    if (reward.item && inventory && inventory->AddItem(reward.item) != CInventory::ADD_RESULT_REFUSED)
        PushItem(reward.item);

    // One argument per slot, so a different SlotCount needs a change here too.
    if (_achievementsManager)
        _achievementsManager->OnSacrifice(names[0], names[1], names[2], names[3]);
}

void CCrucible::ClampCurrencyToPlayer()
{
    // The min caps the amount at the player's coins and the max lifts a negative entry to 0;
    // without a player the cap itself is 0.
    _currency = std::max(0, std::min(_currency, GetPlayerCurrency()));
}

int CCrucible::GetPlayerCurrency() const
{
    return _player ? _player->GetCurrency() : 0;
}

void CCrucible::SetPlayerCurrency(int currency)
{
    if (_player)
        _player->SetCurrency(currency);
}

void CCrucible::RemovePlayerItem(CItem* item)
{
    if (_player)
        _player->RemoveItem(item);
}

void CCrucible::RemovePlayerItem(const std::string& itemName)
{
    if (_player)
        _player->RemoveItem(itemName);
}

CInventory* CCrucible::GetPlayerInventory() const
{
    return _player ? _player->GetInventory() : nullptr;
}
