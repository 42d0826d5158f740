#include "Game/Merchants/Merchant.h"

#include <cmath>
#include <limits>

#include "Game/Item.h"

GALDMERE_LUA_BINDING_DEFINITIONS(CMerchant, GALDMERE_MERCHANT_BINDING)

namespace
{
// Every roll spreads over 100 percent in thousandths.
const long long wholeStock = 100000;

// A float truncated toward zero. Out of the int range the conversion is undefined, and a script's
// multiplier or weight can take a product there, so it stops at the nearest end of the range; a
// product that is not a number (a script's 0/0) counts as nothing.
int TruncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    // 2^31: the first float above the int range; -2^31 itself is in it.
    const float limit = 2147483648.0f;
    if (value >= limit)
        return std::numeric_limits<int>::max();
    if (value <= -limit)
        return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// The multipliers of each item type that has them; any other type trades at its plain price.
struct SPriceMultipliers
{
    EItemType type;
    float (CMerchant::*buy)();
    float (CMerchant::*sell)();
};

const SPriceMultipliers priceMultipliers[] = {
    {ITEM_TYPE_WEAPON, &CMerchant::GetWeaponBuyMultiplier, &CMerchant::GetWeaponSellMultiplier},
    {ITEM_TYPE_GARB, &CMerchant::GetGarbBuyMultiplier, &CMerchant::GetGarbSellMultiplier},
    {ITEM_TYPE_ACCESSORY, &CMerchant::GetAccessoryBuyMultiplier, &CMerchant::GetAccessorySellMultiplier},
    {ITEM_TYPE_VALUABLE, &CMerchant::GetValuableBuyMultiplier, &CMerchant::GetValuableSellMultiplier},
    {ITEM_TYPE_MISC, &CMerchant::GetMiscBuyMultiplier, &CMerchant::GetMiscSellMultiplier},
};
} // namespace

void CMerchant::OnLoad()
{
    CPlace::OnLoad();
    LoadWares();
}

void CMerchant::LoadWares()
{
    CLuaVM* vm = GetLuaVM();
    if (!vm || !IsLoaded())
        return;
    const int pushed = LuaGetField("Wares");
    lua_State* state = vm->GetState();
    if (vm->GetType(-1) != LUA_TTABLE)
    {
        vm->Pop(pushed);
        return;
    }

    // Entries that are not {weight, name} tables are left out: there is nothing to read in them.
    int count = 0;
    vm->PushNil();
    while (vm->Next(-2) != 0)
    {
        if (vm->GetType(-1) == LUA_TTABLE)
            ++count;
        vm->Pop(1);
    }
    if (count > 0)
    {
        _wares.resize(static_cast<size_t>(count));
        size_t index = 0;
        vm->PushNil();
        while (vm->Next(-2) != 0)
        {
            if (vm->GetType(-1) == LUA_TTABLE)
            {
                Ware& ware = _wares[index++];
                lua_rawgeti(state, -1, 1);
                vm->GetValue(ware.weight, -1);
                vm->Pop(1);
                lua_rawgeti(state, -1, 2);
                vm->GetValue(ware.name, -1);
                vm->Pop(1);
            }
            vm->Pop(1);
        }
    }
    vm->Pop(pushed);
}

int CMerchant::RollWares(std::vector<std::string>& slots)
{
    for (Ware& ware : _wares)
        ware.taken = false;

    // The weights already taken leave the draw: each later slot spreads over what remains.
    long long takenTotal = 0;
    for (std::string& slot : slots)
    {
        const long long range = wholeStock - takenTotal;
        const long long draw = range > 0 ? RandomGenerator::GenerateIntegerFromInterval(0, static_cast<int>(range)) : 0;
        const long long taken = TakeWare(draw, slot);
        if (taken >= 0)
            takenTotal += taken;
    }

    if (!GetNoMoney())
        RollCurrency();
    return GetCurrency();
}

long long CMerchant::TakeWare(long long draw, std::string& slot)
{
    for (Ware& ware : _wares)
    {
        if (ware.taken)
            continue;
        const long long thousandths = TruncateToInt(ware.weight * 1000.0f);
        if (thousandths >= draw)
        {
            slot = ware.name;
            ware.taken = true;
            return thousandths;
        }
        draw -= thousandths;
    }
    return -1;
}

int CMerchant::ComputeBuyPrice(CItem* item)
{
    return ComputePrice(item, EPriceDirection::Buy);
}

int CMerchant::ComputeSellPrice(CItem* item)
{
    return ComputePrice(item, EPriceDirection::Sell);
}

int CMerchant::ComputePrice(CItem* item, EPriceDirection direction)
{
    if (!item)
        return 0;
    const int price = item->GetPrice();
    const EItemType type = item->GetType();
    float multiplier = 1.0f;
    for (const SPriceMultipliers& entry : priceMultipliers)
    {
        if (entry.type == type)
            multiplier = (this->*(direction == EPriceDirection::Buy ? entry.buy : entry.sell))();
    }
    return TruncateToInt(static_cast<float>(price) * multiplier);
}
