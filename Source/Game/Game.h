#pragma once

#include <string>

#include "Scripting/LuaBinding.h"
#include "Utils/MiscTools.h"

class CGameManager;
class CItem;

// The script binding of the scripted root of the game state (script class "Game"). One line per
// method, property or called script function; see Scripting/LuaBinding.h for the entry forms.
#define GALDMERE_GAME_BINDING(METHOD, PROPERTY, HOOK)      \
    METHOD(GetItemTypeString, "itemName")                  \
    METHOD(IsItemCursed, "itemName")                       \
    METHOD(GetItemPrice, "itemName")                       \
    METHOD(GetRandomItem, "tier")                          \
    METHOD(GetRandomValuableItem, "tier")                  \
    METHOD(GetRandomUsableItem, "tier")                    \
    METHOD(ResolveCurrentLocationOutcome, "")              \
    METHOD(DestroyItem, "itemName")                        \
    METHOD(ShowMerchant, "merchantName")                   \
    METHOD(ShowCrucible, "")                               \
    METHOD(ShowAmalgamationDevice, "")                     \
    METHOD(ShowEtchedOakMessage, "")                       \
    METHOD(ShowKnowledgeMessage, "")                       \
    METHOD(OpenArcaneVessel, "")                           \
    METHOD(OpenGreaterArcaneVessel, "")                    \
    METHOD(AscendToRing, "ring")                           \
    METHOD(DescendToRing, "ring")

// What scripts ask of the game itself: item queries and random picks, the service screens, the
// etched oak's messages, the arcane vessels and the transitions between rings. Apart from the
// merchant screen and the queries every method only queues game events, so that what it starts
// happens in order with the animations already under way.
class CGame : public CLuaObject
{
    GALDMERE_LUA_BINDING(CGame, CLuaObject, "Game", GALDMERE_GAME_BINDING)

public:
    CGame() = default;

    void Init(CGameManager* gameManager) { _gameManager = gameManager; }

    // Script names of random items of the tier; empty when none qualifies.
    std::string GetRandomItem(int tier);
    std::string GetRandomValuableItem(int tier);
    std::string GetRandomUsableItem(int tier);

    void ResolveCurrentLocationOutcome();
    void AscendToRing(int ring);
    void DescendToRing(int ring);
    void DestroyItem(const std::string& itemName);
    // Opens the trade screen at once, not through the queue.
    void ShowMerchant(const std::string& merchantName);
    void ShowCrucible();
    void ShowAmalgamationDevice();
    void ShowEtchedOakMessage();
    void ShowKnowledgeMessage();

    // Defaults (empty, false, 0) for a name no item has.
    std::string GetItemTypeString(const std::string& itemName);
    bool IsItemCursed(const std::string& itemName);
    int GetItemPrice(const std::string& itemName);

    void OpenArcaneVessel();
    void OpenGreaterArcaneVessel();

    // Writes the save "Progress".
    void SaveProgress();

    // How many etched-oak messages the text table holds ("ETCHED_OAK_TEXT_1" onwards).
    static constexpr int EtchedOakMessageCount = 135;

private:
    CItem* FindItem(const std::string& itemName);
    std::string RandomItemName(int tier, EItemType type);
    // The ring's question (when it has one) goes before the resolve event, so that the answer
    // exists when the resolve event is handled.
    template <class TResolveEvent>
    void QueueRingTransition(int ring, bool ascend);

    CGameManager* _gameManager = nullptr;
};
