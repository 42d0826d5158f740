#pragma once

#include <string>
#include <vector>

#include "Game/Locations/Place.h"
#include "Utils/MiscTools.h"

class CItem;

// The script binding of a merchant's place (script class "MerchantScript"). One line per method,
// property or called script function; see Scripting/LuaBinding.h for the entry forms. "Wares" has
// no getter: the stock is read once, when the merchant loads (LoadWares).
#define GALDMERE_MERCHANT_BINDING(METHOD, PROPERTY, HOOK)                   \
    PROPERTY(MerchantName, std::string, ReadOnly, Plain)                    \
    PROPERTY(IconNode, std::string, ReadOnly, Plain)                        \
    PROPERTY(Currency, int, ReadOnly, Plain)                                \
    PROPERTY(ItemType, EItemType, ReadOnly, Plain)                          \
    PROPERTY(ItemSubtype, EItemSubtype, ReadOnly, Plain)                    \
    PROPERTY(BuyList, std::vector<std::string>, ReadOnly, Plain)            \
    PROPERTY(AcceptsFree, bool, ReadOnly, Plain)                            \
    PROPERTY(NoMoney, bool, ReadOnly, Plain)                                \
    PROPERTY(WeaponSellMultiplier, float, ReadOnly, Plain)                  \
    PROPERTY(GarbSellMultiplier, float, ReadOnly, Plain)                    \
    PROPERTY(AccessorySellMultiplier, float, ReadOnly, Plain)               \
    PROPERTY(MiscSellMultiplier, float, ReadOnly, Plain)                    \
    PROPERTY(ValuableSellMultiplier, float, ReadOnly, Plain)                \
    PROPERTY(WeaponBuyMultiplier, float, ReadOnly, Plain)                   \
    PROPERTY(GarbBuyMultiplier, float, ReadOnly, Plain)                     \
    PROPERTY(AccessoryBuyMultiplier, float, ReadOnly, Plain)                \
    PROPERTY(MiscBuyMultiplier, float, ReadOnly, Plain)                     \
    PROPERTY(ValuableBuyMultiplier, float, ReadOnly, Plain)                 \
    PROPERTY(SpecialExitCondition, bool, Settable, Plain)                   \
    HOOK(RollCurrency, void())

// A place that trades with the player. Each visit rolls five wares from the weighted stock and the
// coins the merchant holds; items are priced in both directions by per-type multipliers.
class CMerchant : public CPlace
{
    GALDMERE_LUA_BINDING(CMerchant, CPlace, "MerchantScript", GALDMERE_MERCHANT_BINDING)

public:
    // One stock entry, in the order of the script's "Wares".
    struct Ware
    {
        // The entry's chance in percent.
        float weight = 0.0f;
        std::string name;
        // Already placed in a slot by the running roll.
        bool taken = false;
    };

    bool IsMerchant() const override { return true; }
    void OnLoad() override;

    // Rebuilds the stock from "Wares"; later changes to the script's list are not seen.
    void LoadWares();
    // Fills the slots in order with ware names (a slot no ware falls on keeps its text), rolls the
    // coins unless the merchant has no money, and returns the coins it holds.
    int RollWares(std::vector<std::string>& slots);

    // What the merchant pays for the item / asks for it.
    int ComputeBuyPrice(CItem* item);
    int ComputeSellPrice(CItem* item);

    const std::vector<Ware>& GetWares() const { return _wares; }

private:
    enum class EPriceDirection
    {
        Buy,
        Sell,
    };
    int ComputePrice(CItem* item, EPriceDirection direction);
    // Walks the stock with the draw and takes the first untaken ware it falls on, naming the slot
    // after it; returns the thousandths taken, or -1 when the walk passed every ware.
    long long TakeWare(long long draw, std::string& slot);

    std::vector<Ware> _wares;
};
