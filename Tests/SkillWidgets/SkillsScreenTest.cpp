/*
 * Drives the skills screen through drags, tab presses and hiding, then compares the player's
 * slots, the list's tiles, the sounds played and the calls noted by the Watcher effect. A drag
 * starts with TouchTile or TouchSlot, may be moved with OnTouchMoved, and is settled by
 * OnTouchEnded or OnTouchCancelled with a world position. The sound and call logs are emptied by
 * reading them, so a test reads them once to drop what its set-up caused and again to see what one
 * step did.
 */
#include "SkillsFixture.h"

#include "GUI/Widgets/FilterHighlightWidget.h"
#include "GUI/Widgets/ItemDescriptionWidget.h"
#include "Scene/Label.h"

namespace {

class SkillsScreenTest : public SkillsFixture
{
protected:
    CSkillSlotsWidget* CombatRow() { return _screen->GetCombatSkillSlots(); }
    CSkillSlotsWidget* PassiveRow() { return _screen->GetPassiveSkillSlots(); }
    CSkillSlot* Dragged() { return _screen->GetDragSkillSlot(); }

    // Call this after the set-up has slotted its own skills. The effect is then not there to note
    // them, and the log holds only what the drags cause.
    void Watch()
    {
        Player().PushEffect("Watcher", 1);
        _world->TakeCalls();
    }

    // Ten dashes, one for each combat slot, in the form Slotted gives when all of them are empty.
    static const char* NoCombatSkills() { return "- - - - - - - - - -"; }
};

TEST_F(SkillsScreenTest, AListSkillDroppedOnAnEmptySlotFillsItAndLeavesTheList)
{
    Learn("Slash");
    Watch();
    ShowScreen();
    // Drops the sounds of showing the screen, so that the later check sees the drop's sound alone.
    TakeSounds();

    TouchTile("Slash");
    // Picked up: out of the container, the tile waits with "x0" for the drop.
    EXPECT_TRUE(Dragged()->IsVisible());
    EXPECT_EQ(Dragged()->GetSkillInfo().name, "Slash");
    EXPECT_EQ(Tiles(), "Slash x0");
    EXPECT_EQ(Combat().GetAmount("Slash"), 0u);

    // Index 2 is the third slot, hence the third entry in the Slotted text below.
    const cocos2d::Vec2 target = SlotCentre(CombatRow(), 2);
    _screen->OnTouchMoved(target);
    EXPECT_EQ(Dragged()->GetRootNode()->getPosition(), target);
    _screen->OnTouchEnded(target);

    EXPECT_EQ(Slotted(SKILL_TYPE_COMBAT), "- - Slash - - - - - - -");
    EXPECT_TRUE(CombatRow()->GetSlots()[2]->IsVisible());
    EXPECT_EQ(CombatRow()->GetSlots()[2]->GetSkillInfo().name, "Slash");
    // The tile that waited with "x0" is removed once the drop has succeeded.
    EXPECT_EQ(Tiles(), "");
    EXPECT_EQ(TakeSounds(), "slot_in.ogg");
    // One entry only: picking the skill up from the list tells the effects nothing, while filling
    // the slot does.
    EXPECT_EQ(_world->TakeCalls(), "slotted Slash");
    EXPECT_FALSE(Dragged()->IsVisible());
    EXPECT_EQ(_list->GetFocusedTile(), nullptr);
}

// One run of the replace test. The Parry in the slot is extra to the listed copies, so 1 listed
// copy plus the 1 sent back gives "Parry x2".
struct SReplaceCase
{
    const char* name;
    int parryCopiesListed;
    const char* tiles;
};

// GoogleTest finds this through the argument's namespace, so it has to stay beside the struct.
// Without it, failures would show the case as raw bytes.
void PrintTo(const SReplaceCase& c, std::ostream* out)
{
    *out << c.name;
}

const SReplaceCase kReplaceCases[] = {
    {"the replaced skill gets a tile", 0, "Parry x1"},
    {"the replaced skill's tile counts one more", 1, "Parry x2"},
};

class SkillsReplaceTest : public SkillsScreenTest, public testing::WithParamInterface<SReplaceCase>
{
};

TEST_P(SkillsReplaceTest, AListSkillDroppedOnAFilledSlotSendsTheOldSkillBackToTheList)
{
    const SReplaceCase& c = GetParam();
    Learn("Slash");
    Learn("Parry", c.parryCopiesListed);
    // SetSkill fills the slot without taking a copy from the container. It works with no Parry
    // learned, and a learned copy stays listed.
    Player().SetSkill(SKILL_TYPE_COMBAT, 0, "Parry");
    Watch();
    ShowScreen();
    TakeSounds();

    TouchTile("Slash");
    _screen->OnTouchEnded(SlotCentre(CombatRow(), 0));

    EXPECT_EQ(Slotted(SKILL_TYPE_COMBAT), "Slash - - - - - - - - -");
    EXPECT_EQ(Tiles(), c.tiles);
    EXPECT_EQ(Combat().GetAmount("Parry"), static_cast<unsigned int>(c.parryCopiesListed + 1));
    // The order matters: the old skill's effects are told it has gone before the new skill is
    // announced.
    EXPECT_EQ(_world->TakeCalls(), "unslotted Parry; slotted Slash");
    EXPECT_EQ(TakeSounds(), "slot_in.ogg");

    // The tile left in the list takes the focus, frame after frame.
    Frames(3);
    ASSERT_NE(_list->GetFocusedTile(), nullptr);
    EXPECT_TRUE(TileLabel(_list->GetFocusedTile())->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, SkillsReplaceTest, testing::ValuesIn(kReplaceCases));

// One run of the return test. While one copy is held, the tile counts one less: 2 copies show
// "Slash x1" during the drag and "Slash x2" after it.
struct SReturnCase
{
    int copies;
    const char* whileDragged;
    const char* after;
};

void PrintTo(const SReturnCase& c, std::ostream* out)
{
    *out << c.copies << " copies";
}

const SReturnCase kReturnCases[] = {{1, "Slash x0", "Slash x1"}, {2, "Slash x1", "Slash x2"}};

class SkillsReturnTest : public SkillsScreenTest, public testing::WithParamInterface<SReturnCase>
{
};

TEST_P(SkillsReturnTest, ASkillDroppedAwayFromTheSlotsGoesBackToTheList)
{
    const SReturnCase& c = GetParam();
    Learn("Slash", c.copies);
    ShowScreen();
    TakeSounds();

    TouchTile("Slash");
    EXPECT_EQ(Tiles(), c.whileDragged);
    _screen->OnTouchMoved(Nowhere());
    _screen->OnTouchEnded(Nowhere());

    EXPECT_EQ(Tiles(), c.after);
    EXPECT_EQ(Slotted(SKILL_TYPE_COMBAT), NoCombatSkills());
    // Going back to the list is silent; the slot sound belongs to a drop that fills a slot.
    EXPECT_EQ(TakeSounds(), "");
    EXPECT_FALSE(Dragged()->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(Cases, SkillsReturnTest, testing::ValuesIn(kReturnCases));

TEST_F(SkillsScreenTest, ASlottedSkillIsTakenOutMovedAndUnslotted)
{
    Player().SetSkill(SKILL_TYPE_COMBAT, 3, "Slash");
    Watch();
    ShowScreen();
    TakeSounds();
    EXPECT_TRUE(CombatRow()->GetSlots()[3]->IsVisible());
    EXPECT_FALSE(CombatRow()->GetSlots()[4]->IsVisible());

    TouchSlot(CombatRow(), 3);
    // Out of the slot, held by the drag; the container does not have it.
    EXPECT_EQ(TakeSounds(), "Click1.ogg");
    EXPECT_EQ(Slotted(SKILL_TYPE_COMBAT), NoCombatSkills());
    EXPECT_FALSE(CombatRow()->GetSlots()[3]->IsVisible());
    EXPECT_TRUE(Dragged()->IsVisible());
    EXPECT_EQ(Dragged()->GetSkillInfo().name, "Slash");
    EXPECT_EQ(Combat().GetAmount("Slash"), 0u);
    // Lifting the skill out of its slot is not reported to the effects by itself.
    EXPECT_EQ(_world->TakeCalls(), "");

    _screen->OnTouchEnded(SlotCentre(CombatRow(), 5));
    EXPECT_EQ(Slotted(SKILL_TYPE_COMBAT), "- - - - - Slash - - - -");
    EXPECT_EQ(Tiles(), "");
    // Moving from slot 3 to slot 5 never leaves a copy in the container, so the list stays empty
    // as well.
    EXPECT_EQ(Combat().GetAmount("Slash"), 0u);
    EXPECT_EQ(TakeSounds(), "slot_in.ogg");

    TouchSlot(CombatRow(), 5);
    _screen->OnTouchEnded(Nowhere());
    EXPECT_EQ(Slotted(SKILL_TYPE_COMBAT), NoCombatSkills());
    EXPECT_EQ(Tiles(), "Slash x1");

    // Empty slots are hidden and start nothing; a touch end without a drag changes nothing.
    TakeSounds();
    TouchSlot(CombatRow(), 5);
    EXPECT_FALSE(Dragged()->IsVisible());
    _screen->OnTouchEnded(SlotCentre(CombatRow(), 5));
    EXPECT_EQ(Slotted(SKILL_TYPE_COMBAT), NoCombatSkills());
    EXPECT_EQ(TakeSounds(), "");
}

TEST_F(SkillsScreenTest, ASlottedPassiveSkillSwitchesTheTabAndOnlyItsOwnRowTakesIt)
{
    Player().AddPassiveSkill("ArmorMaster", 1);
    Player().SetSkill(SKILL_TYPE_PASSIVE, 1, "ArmorMaster");
    // AddPassiveSkill lists a copy and SetSkill does not take it, so it is removed by hand.
    // Otherwise the skill would be both slotted and listed, and the later "ArmorMaster x1" would
    // count two.
    Player().GetAvailablePassiveSkills().Remove("ArmorMaster");
    ShowScreen();
    ASSERT_EQ(_screen->GetSkillMode(), SKILL_TYPE_COMBAT);

    TouchSlot(PassiveRow(), 1);
    EXPECT_EQ(_screen->GetSkillMode(), SKILL_TYPE_PASSIVE);
    EXPECT_EQ(_list->GetFilter(), SKILL_TYPE_PASSIVE);
    EXPECT_EQ(Dragged()->GetSkillInfo().name, "ArmorMaster");
    EXPECT_EQ(Slotted(SKILL_TYPE_PASSIVE), "- - -");
    // The passive works only from a slot: its effect is absent while the skill is dragged and
    // present once it lands in slot 2.
    EXPECT_FALSE(Player().HasEffect("ArmorMaster"));

    // A combat slot is no target while the passive tab is current.
    TakeSounds();
    _screen->OnTouchEnded(SlotCentre(CombatRow(), 0));
    EXPECT_EQ(Slotted(SKILL_TYPE_COMBAT), NoCombatSkills());
    EXPECT_EQ(Tiles(), "ArmorMaster x1");
    EXPECT_EQ(TakeSounds(), "");

    TouchTile("ArmorMaster");
    _screen->OnTouchEnded(SlotCentre(PassiveRow(), 2));
    EXPECT_EQ(Slotted(SKILL_TYPE_PASSIVE), "- - ArmorMaster");
    EXPECT_TRUE(Player().HasEffect("ArmorMaster"));
    EXPECT_EQ(Tiles(), "");
}

TEST_F(SkillsScreenTest, ACancelledDragGivesTheSkillBack)
{
    Learn("Slash");
    ShowScreen();
    TouchTile("Slash");
    // The position is over a combat slot on purpose: a cancelled touch must not fill it.
    _screen->OnTouchCancelled(SlotCentre(CombatRow(), 0));
    EXPECT_FALSE(Dragged()->IsVisible());
    EXPECT_EQ(Tiles(), "Slash x1");
    EXPECT_EQ(Slotted(SKILL_TYPE_COMBAT), NoCombatSkills());

    Player().SetSkill(SKILL_TYPE_COMBAT, 0, "Parry");
    // SetSkill changed the player behind the open screen, so the row has to be refreshed before
    // its slot can be touched as a filled one.
    CombatRow()->Refresh();
    TouchSlot(CombatRow(), 0);
    _screen->OnTouchCancelled(Nowhere());
    EXPECT_EQ(Slotted(SKILL_TYPE_COMBAT), NoCombatSkills());
    EXPECT_EQ(SortedTiles(), "Parry x1 Slash x1");
}

TEST_F(SkillsScreenTest, TheScreenMayBeLeftOnlyWithTenCombatSkillsSlotted)
{
    // Fills indexes 0 to 8 with "Drill00" to "Drill08", leaving one slot empty, which is enough to
    // keep the screen from being hidden.
    for (unsigned int index = 0; index < 9; ++index)
        Player().SetSkill(SKILL_TYPE_COMBAT, index, "Drill0" + std::to_string(index));
    EXPECT_FALSE(_screen->IsHideable());
    Player().SetSkill(SKILL_TYPE_COMBAT, 9, "Slash");
    EXPECT_TRUE(_screen->IsHideable());
}

TEST_F(SkillsScreenTest, TabsSwitchTheModeAndTheHighlightAndTheModeSurvivesHiding)
{
    ShowScreen();
    // Gives one digit per tab in the order passive, free, combat, so "001" means that only the
    // combat tab is highlighted.
    auto highlighted = [this] {
        std::string text;
        for (ESKillType kind : {SKILL_TYPE_PASSIVE, SKILL_TYPE_FREE, SKILL_TYPE_COMBAT})
            text += _screen->GetTab(kind).highlight->GetRootNode()->isVisible() ? "1" : "0";
        return text;
    };
    EXPECT_EQ(highlighted(), "001");
    EXPECT_EQ(_screen->GetTab(SKILL_TYPE_FREE).label->getString(), "<FREE>");

    CButtonWidget* passive = _screen->GetTab(SKILL_TYPE_PASSIVE).button;
    passive->GetTouchedEvent().Trigger(passive);
    step(30);
    EXPECT_EQ(_screen->GetSkillMode(), SKILL_TYPE_PASSIVE);
    EXPECT_EQ(highlighted(), "100");

    // Anything but a tab button is ignored.
    _screen->OnSkillsTabButton(CombatRow());
    EXPECT_EQ(_screen->GetSkillMode(), SKILL_TYPE_PASSIVE);

    EXPECT_TRUE(_screen->IsActive());
    _screen->Hide();
    step(30);
    EXPECT_FALSE(_screen->IsActive());
    ShowScreen();
    EXPECT_EQ(_screen->GetSkillMode(), SKILL_TYPE_PASSIVE);
    EXPECT_EQ(highlighted(), "100");
}

// Adds a small text table to the screen tests. The localization system is a shared instance, so
// TearDown replaces the table before the next test runs.
class SkillsDescriptionTest : public SkillsScreenTest
{
protected:
    void SetUp() override
    {
        SkillsScreenTest::SetUp();
        // Each row holds a key, an empty column and the text. A skill without a value gets the
        // paragraph break as {0}; one with a value gets the value as {0} and the break as {1}.
        const std::string table = "\"Slash\",\"\",\"Slash\"\n"
                                  "\"Slash_DESC\",\"\",\"Cuts{0}deep\"\n"
                                  "\"ArmorMaster_DESC\",\"\",\"Armor {0}{1}more\"\n";
        UseTexts(table);
    }

    void TearDown() override
    {
        Texts()->LoadTable("", 0);
        SkillsScreenTest::TearDown();
    }

    static CLocalizationSystem* Texts() { return CLocalizationSystem::GetInstance(); }

    // The description's title and lines, joined by "|".
    std::string Description()
    {
        CItemDescriptionWidget* description = _screen->GetDescription();
        std::string text = description->GetTitle()->getString();
        for (cocos2d::ui::Widget* line : description->GetList()->getItems())
        {
            auto* textNode = dynamic_cast<cocos2d::ui::Text*>(line);
            text += "|" + (textNode != nullptr ? textNode->getString() : std::string("?"));
        }
        return text;
    }
};

TEST_F(SkillsDescriptionTest, ThePickedSkillIsDescribedWithItsValueText)
{
    Learn("Slash");
    Player().AddPassiveSkill("ArmorMaster", 2);
    ShowScreen();

    TouchTile("Slash");
    EXPECT_EQ(Description(), "Slash|Cuts\n\ndeep");
    _screen->OnTouchEnded(SlotCentre(CombatRow(), 0));
    // Described again once slotted, the skill is no longer in the container.
    _screen->OnSetSkill();
    // The title stays, but the line below it is now whatever the localization system returns for
    // an empty key.
    EXPECT_EQ(Description(), "Slash|" + Texts()->Get(""));

    _screen->SetSkillMode(SKILL_TYPE_PASSIVE);
    // The tile's name carries the level in Roman numerals: level 2 is "ArmorMaster(II)", while
    // level 1 in the earlier test is plain "ArmorMaster".
    TouchTile("ArmorMaster(II)");
    // The fixture's script returns level * 10, so level 2 gives 20. The table has no row for the
    // name itself, so the title is the key in angle brackets.
    EXPECT_EQ(Description(), "<ArmorMaster(II)>|Armor 20\n\nmore");
}

} // namespace
