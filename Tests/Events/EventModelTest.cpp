/*
 * Checks the event catalogue at compile time and at run time. Each group's type list is walked
 * class by class; static assertions tie a class to its group base and queue tag, and a
 * default-built instance is checked for its number and its initial link state. The numbers
 * gathered from all groups must then form one unbroken sequence. Separate tests pin selected
 * numbers and the checked downcast.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "Events/EventSystem.h"
#include "Events/Events.h"

namespace {

// Carries a type as an empty value, so a generic lambda can recover it through decltype without
// building an event.
template <class T>
struct STypeTag
{
    using type = T;
};

// The fold over the comma operator calls function once per type, from left to right, which is why
// numbers keeps list order.
template <class... TEvents, class TFunction>
void ForEachEvent(SEventList<TEvents...>, TFunction function)
{
    (function(STypeTag<TEvents>()), ...);
}

// Both bounds are inclusive.
struct SGroup
{
    int first;
    int last;
};

// Checks every class of one group's list and appends its numbers in list order.
template <class TGroup, class TTag, class TList>
void CheckGroup(TList list, SGroup range, std::vector<int>& numbers)
{
    ForEachEvent(list, [&](auto tag) {
        using T = typename decltype(tag)::type;
        static_assert(std::is_base_of<TGroup, T>::value, "class outside its group");
        static_assert(std::is_same<typename T::QueueTag, TTag>::value, "group on the wrong queue");
        const T event;
        // Read through the base as well, since queue code holds events as CEventBase.
        const CEventBase& base = event;
        const int number = static_cast<int>(event.GetType());
        SCOPED_TRACE(number);
        EXPECT_EQ(event.GetType(), T::_type);
        EXPECT_EQ(base.GetCurrentType(), event.GetType());
        EXPECT_TRUE(base.Is(EEvent::Any));
        EXPECT_TRUE(base.Is(event.GetType()));
        EXPECT_FALSE(base.Is(static_cast<EEvent>(number + 1)));
        // For number 1 the lower neighbour would be 0, which is EEvent::Any and matches each
        // event, so 175 is tried instead.
        EXPECT_FALSE(base.Is(static_cast<EEvent>(number - 1 == 0 ? 175 : number - 1)));
        EXPECT_GE(number, range.first);
        EXPECT_LE(number, range.last);
        EXPECT_EQ(base.next, nullptr);
        EXPECT_FALSE(base.deferred);
        numbers.push_back(number);
    });
}

} // namespace

TEST(EventModel, EveryClassHasItsNumberInItsGroupAndQueue)
{
    std::vector<int> numbers;
    CheckGroup<CGUIEvent, CGUIEventSystem>(GUIEventList(), {1, 6}, numbers);
    CheckGroup<CEncounterEvent, CEncounterEventSystem>(EncounterEventList(), {7, 44}, numbers);
    CheckGroup<CDialogueEvent, CDialogueEventSystem>(DialogueEventList(), {45, 81}, numbers);
    CheckGroup<CLeftFloatingTextEvent, CLeftTextEventSystem>(LeftFloatingTextEventList(), {82, 82}, numbers);
    CheckGroup<CRightFloatingTextEvent, CRightTextEventSystem>(RightFloatingTextEventList(), {83, 83}, numbers);
    CheckGroup<CGameEvent, CGameEventSystem>(GameEventList(), {84, 175}, numbers);

    // 175 classes numbered 1 to 175 without gap or repeat, in catalogue order.
    ASSERT_EQ(numbers.size(), 175u);
    // The size assertion above ends the test on a mismatch, so the index stays in range. The group
    // ranges add up to it: 6 + 38 + 37 + 1 + 1 + 92 = 175.
    for (int i = 0; i < 175; ++i)
        EXPECT_EQ(numbers[i], i + 1);
}

TEST(EventModel, CatalogueNumbersOfNamedClasses)
{
    // Group boundaries and rows that other code refers to by class.
    const std::pair<EEvent, int> anchors[] = {
        {EEvent::CShowWidgetEvent, 1},       {EEvent::CUnblockInterfaceEvent, 6},
        {EEvent::CStartPlayerTurn, 7},       {EEvent::CShowItemTriggerEvent, 34},
        {EEvent::CEncounterUnlockLoopingMusicEvent, 44},
        {EEvent::CShowCharacterEvent, 45},   {EEvent::CDialogueItemEvent, 56},
        {EEvent::CDialoguePlayCreditsEvent, 81},
        {EEvent::PushLeftNumberEvent, 82},   {EEvent::PushRightNumberEvent, 83},
        {EEvent::CTravelToEvent, 84},        {EEvent::CItemFoundEvent, 102},
        {EEvent::CCharacterDeathEvent, 115}, {EEvent::CNextLocationEvent, 123},
        {EEvent::CEmptyEvent, 174},          {EEvent::CHideExplorationWidgetEvent, 175},
    };
    for (const auto& anchor : anchors)
        EXPECT_EQ(static_cast<int>(anchor.first), anchor.second);
    EXPECT_EQ(static_cast<int>(EEvent::Any), 0);
}

// A cast to another class, or of a null pointer, gives null; a match gives the same address.
TEST(EventModel, EventCastConvertsOnlyTheOwnClass)
{
    CItemFoundEvent found;
    found.ItemName = "Sword";
    const CEventBase* event = &found;
    ASSERT_EQ(EventCast<CItemFoundEvent>(event), &found);
    EXPECT_EQ(EventCast<CItemFoundEvent>(event)->ItemName, "Sword");
    EXPECT_EQ(EventCast<CItemLostEvent>(event), nullptr);
    EXPECT_EQ(EventCast<CItemLostEvent>(nullptr), nullptr);
}
