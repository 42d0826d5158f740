/*
 * Checks the family of item slots: the plain slot, the draggable one with a tooltip, the one that
 * follows the cursor and the equipment slot. Each test binds a slot to its own child of a shared
 * test layout, fills or clears it, and reads back the item node, label, glow, queued events or
 * played sounds. Options such as the glow file or the tooltip switch are set before binding.
 * Touches are simulated at the middle of a panel, and frames are stepped where an animation has to
 * finish first.
 */
#include "ItemWidgetsFixture.h"

#include "Events/EventSystem.h"
#include "Events/GUIEvents.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CursorItemSlot.h"
#include "GUI/Widgets/DraggableItemSlot.h"
#include "GUI/Widgets/EquipmentSlot.h"
#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/ItemSlotGlow.h"
#include "GUI/Widgets/ItemTooltipWidget.h"

namespace
{

// Holds the loaded test layout; the slots themselves are local to the tests, because their types
// and options differ.
class ItemSlotTest : public ItemWidgetsFixture
{
protected:
    void SetUp() override
    {
        ItemWidgetsFixture::SetUp();
        _layout = Load("Test/ItemSlots.csb");
        ASSERT_NE(_layout, nullptr);
    }

    // Binds the slot to its node and shows it, as its parent screen would.
    template <class TSlot>
    void Bind(TSlot& slot, const std::string& node)
    {
        // SetGlowFile and SetTooltip are called before this in the tests, so that Init already
        // knows whether to set up a glow or a tooltip.
        slot.Init(_layout->getChildByName(node));
        slot.Show();
    }

    static std::string ItemNodeName(CItemSlot& slot)
    {
        // The marker lets an empty slot fail a name comparison with a clear message, where reading
        // the name of a null node would crash.
        return slot.GetItemNode() != nullptr ? slot.GetItemNode()->getName() : "<empty>";
    }

    cocos2d::Node* _layout = nullptr;
};

// A plain TEST without the fixture: the path is worked out from the type and name alone by a
// static call. Undefined and usable types have no folder of their own, so their path stays
// directly under Items/Nodes.
TEST(ItemNodePath, TypeFolderFollowsTheItemType)
{
    const struct
    {
        EItemType type;
        const char* path;
    } cases[] = {
        {ITEM_TYPE_UNDEFINED, "Items/Nodes/Thing.csb"},
        {ITEM_TYPE_WEAPON, "Items/Nodes/Weapons/Thing.csb"},
        {ITEM_TYPE_GARB, "Items/Nodes/Armor/Thing.csb"},
        {ITEM_TYPE_ACCESSORY, "Items/Nodes/Accessories/Thing.csb"},
        {ITEM_TYPE_VALUABLE, "Items/Nodes/Valuables/Thing.csb"},
        {ITEM_TYPE_MISC, "Items/Nodes/Misc/Thing.csb"},
        {ITEM_TYPE_USABLE, "Items/Nodes/Thing.csb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CItemSlot::GetItemNodePath(c.type, "Thing"), c.path) << c.type;
}

TEST_F(ItemSlotTest, SetLoadsTheItemLayoutOrTheDefaultAndTheLastSetWins)
{
    CItemSlot slot;
    slot.SetGlowFile("Widgets/EquipmentWidget/EquipmentSlotGlow.csb");
    Bind(slot, "PlainSlot");
    ASSERT_NE(slot.GetGlow(), nullptr);
    EXPECT_TRUE(slot.IsEmpty());
    // The default sound is checked before the first Set, because filling the slot is what removes
    // it.
    EXPECT_EQ(slot.GetClickSoundFileName(), "Click1.ogg");

    slot.Set(ITEM_TYPE_WEAPON, "TestBlade", "Old Sword");
    EXPECT_EQ(ItemNodeName(slot), "TestBlade");
    // The picture has to hang under the slot node, since the child counts below are taken there.
    EXPECT_EQ(slot.GetItemNode()->getParent(), slot.GetSlotNode());
    EXPECT_EQ(slot.GetLabel()->getString(), "Old Sword");
    EXPECT_EQ(slot.GetClickSoundFileName(), "");  // a slot that showed an item clicks silently
    EXPECT_TRUE(slot.GetGlow()->IsVisible());

    // No such picture: the default node stands in, and the first picture is gone.
    slot.Set(ITEM_TYPE_MISC, "NoSuchNode", "Pebble");
    // The child count is the real proof of replacement: a count of 2 would mean that the blade was
    // still there beneath the default picture.
    EXPECT_EQ(ItemNodeName(slot), "DefaultNode");
    EXPECT_EQ(slot.GetSlotNode()->getChildrenCount(), 1);
    EXPECT_EQ(slot.GetLabel()->getString(), "Pebble");

    slot.Clear();
    EXPECT_TRUE(slot.IsEmpty());
    EXPECT_EQ(slot.GetSlotNode()->getChildrenCount(), 0);
    EXPECT_EQ(slot.GetLabel()->getString(), "");
    // Clear empties the picture and the text at once, but the glow goes out with an animation, so
    // its visibility is read only after the frames.
    step(kAnimFrames);
    EXPECT_FALSE(slot.GetGlow()->IsVisible());
}

TEST_F(ItemSlotTest, GlowAnimationsNeverKeepTheSlotWaiting)
{
    // Refilling restarts the glow at once, cutting its running animations short; the slot must
    // still show and hide at once, as a slot without animations of its own does.
    CItemSlot slot;
    slot.SetGlowFile("Widgets/EquipmentWidget/EquipmentSlotGlow.csb");
    Bind(slot, "PlainSlot");
    EXPECT_EQ(slot.GetState(), CWidget::STATE_SHOWN);
    // The second Set comes with no frame between, so it restarts a glow that has barely begun.
    // Clear then interrupts it again after three frames.
    slot.Set(ITEM_TYPE_WEAPON, "TestBlade", "");
    slot.Set(ITEM_TYPE_WEAPON, "TestBlade", "");
    step(3);
    slot.Clear();
    step(kAnimFrames);
    EXPECT_EQ(slot.GetState(), CWidget::STATE_SHOWN);
    // No frame is stepped between Hide or Show and the state checks, so a slot that waited for an
    // animation would still be in between and fail.
    slot.Hide();
    EXPECT_EQ(slot.GetState(), CWidget::STATE_HIDDEN);
    slot.Show();
    EXPECT_EQ(slot.GetState(), CWidget::STATE_SHOWN);
}

TEST_F(ItemSlotTest, SlotWithoutOptionalNodesUsesItsRootAndHasNoGlow)
{
    CItemSlot slot;
    slot.SetGlowFile("Widgets/EquipmentWidget/EquipmentSlotGlow.csb");
    Bind(slot, "BareSlot");
    // With no inner node for the picture, the root takes its place. A glow file alone does not
    // make a glow, and the name passed to Set is dropped because there is no label to hold it.
    EXPECT_EQ(slot.GetSlotNode(), slot.GetRootNode());
    EXPECT_EQ(slot.GetLabel(), nullptr);
    EXPECT_EQ(slot.GetGlow(), nullptr);
    slot.Set(ITEM_TYPE_UNDEFINED, "NoSuchNode", "ignored");
    EXPECT_EQ(ItemNodeName(slot), "DefaultNode");
}

TEST_F(ItemSlotTest, DraggableSlotShowsNameAndTooltipAndQueuesItemInfo)
{
    CDraggableItemSlot slot;
    Bind(slot, "DragSlot");
    CItemTooltipWidget* tooltip = slot.GetTooltip();
    ASSERT_NE(tooltip, nullptr);
    EXPECT_FALSE(tooltip->IsVisible());  // an empty slot offers no tooltip

    // The price is kept next to the item because the tooltip's event has to carry both.
    slot.Set(Item("Sword"), 250);
    EXPECT_EQ(slot.GetCurrentItem(), Item("Sword"));
    EXPECT_EQ(slot.GetLabel()->getString(), "Old Sword");
    EXPECT_EQ(ItemNodeName(slot), "TestBlade");
    step(kAnimFrames);
    ASSERT_EQ(tooltip->GetState(), CWidget::STATE_SHOWN);

    // A real click on the tooltip's button: the event is queued once the release has played.
    Click(Middle(tooltip->GetButton()->GetPanel()));
    step(kAnimFrames);
    // Peek leaves the event in the queue, so the count is still 1 afterwards and the queue is
    // cleared before the next event is checked.
    const CShowItemInfoEvent* info = dynamic_cast<const CShowItemInfoEvent*>(GUIQueue()->Peek());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Item, Item("Sword"));
    EXPECT_EQ(info->Price, 250);
    EXPECT_EQ(GUIQueue()->GetEventCount(), 1);
    GUIQueue()->ClearQueue();

    // Refilled, the slot keeps its tooltip and describes the new item.
    slot.Set(Item("Potion"), 40);
    step(kAnimFrames);
    EXPECT_EQ(tooltip->GetState(), CWidget::STATE_SHOWN);
    EXPECT_TRUE(tooltip->GetRootNode()->isVisible());
    // Calling the handler directly queues the event at once, with no button animation to step
    // through.
    slot.OnTouchTooltipButton();
    info = dynamic_cast<const CShowItemInfoEvent*>(GUIQueue()->Peek());
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Item, Item("Potion"));
    EXPECT_EQ(info->Price, 40);
    GUIQueue()->ClearQueue();
    slot.Hide();  // nothing keeps the slot waiting
    EXPECT_EQ(slot.GetState(), CWidget::STATE_HIDDEN);
    slot.Show();

    // Item and price are reset immediately, while the tooltip needs its frames to disappear.
    slot.Clear();
    EXPECT_EQ(slot.GetCurrentItem(), nullptr);
    EXPECT_EQ(slot.GetPrice(), 0);
    step(kAnimFrames);
    EXPECT_FALSE(tooltip->IsVisible());
    slot.OnTouchTooltipButton();  // a cleared slot has nothing to describe
    EXPECT_TRUE(GUIQueue()->IsEmpty());
}

TEST_F(ItemSlotTest, DragStartsOnPressOnlyFromAFilledShownSlot)
{
    CDraggableItemSlot slot;
    // With the tooltip switched off before binding, none is created, so nothing but the panel
    // answers the touches here.
    slot.SetTooltip(false);
    Bind(slot, "DragSlot");
    EXPECT_EQ(slot.GetTooltip(), nullptr);
    SHits drags;
    slot._dragEvent += drags.Callback();
    const cocos2d::Vec2 panel = Middle(slot.GetPanel());

    TouchBegin(panel);
    TouchEnd(panel);
    EXPECT_EQ(drags.count, 0);  // empty

    slot.Set(Item("Potion"), 10);
    // The count is read between press and release, which pins the start of the drag to the press.
    TouchBegin(panel);
    EXPECT_EQ(drags.count, 1);
    EXPECT_EQ(drags.last, &slot);
    TouchEnd(panel);
    EXPECT_EQ(drags.count, 1);  // only the press starts a drag
    // No sound has been recorded since the test began, so this covers the press on the empty slot
    // as well as the drag.
    EXPECT_TRUE(Played().empty());

    EXPECT_TRUE(slot.Contains(panel));
    // A point 100 units to the right of the middle lies outside this panel.
    EXPECT_FALSE(slot.Contains(panel + cocos2d::Vec2(100.0f, 0.0f)));
}

TEST_F(ItemSlotTest, CursorPlaysPickUpOnShowAndPutDownOnHideUnlessCleared)
{
    CCursorItemSlot cursor;
    cursor.Init(_layout->getChildByName("CursorSlot"));
    cursor.Set(Item("Potion"));
    EXPECT_EQ(cursor.GetItem(), Item("Potion"));
    // The potion has no layout of its own here, so the cursor falls back to the default picture
    // just as a plain slot does.
    EXPECT_EQ(ItemNodeName(cursor), "DefaultNode");

    cursor.Show();
    cursor.Hide();
    EXPECT_EQ(Played(), (std::vector<std::string>{"potion_up.ogg", "potion_down.ogg"}));

    // Cleared before hiding, as the equipment screen does when it opens: silent.
    cursor.Show();
    cursor.Clear();
    cursor.Hide();
    EXPECT_EQ(cursor.GetItem(), nullptr);
    // Two sounds came from the first round and one from the second Show. The Hide after Clear adds
    // none, because the cursor no longer has an item to take a sound from.
    EXPECT_EQ(Played().size(), 3u);

    // An item without sounds plays nothing.
    cursor.Set(Item("Key"));
    cursor.Show();
    cursor.Hide();
    EXPECT_EQ(Played().size(), 3u);
}

TEST_F(ItemSlotTest, EquipmentSlotGlowsWhenFilledAndDragsWithoutSound)
{
    // No SetGlowFile call is made here, unlike for the plain slots.
    CEquipmentSlot slot;
    Bind(slot, "EquipSlot");
    ASSERT_NE(slot.GetGlow(), nullptr);  // its glow file is its own
    EXPECT_EQ(slot.GetGlow()->GetFileName(), "Widgets/EquipmentWidget/EquipmentSlotGlow.csb");
    SHits drags;
    slot._dragEvent += drags.Callback();
    const cocos2d::Vec2 panel = Middle(slot.GetPanel());

    // Touching the empty slot starts no drag, so the count of 1 below comes from the filled slot
    // alone.
    TouchBegin(panel);
    TouchEnd(panel);
    EXPECT_EQ(drags.count, 0);

    slot.Set(ITEM_TYPE_WEAPON, "TestBlade", "");
    step(kAnimFrames);
    EXPECT_EQ(slot.GetGlow()->GetState(), CWidget::STATE_SHOWN);
    TouchBegin(panel);
    EXPECT_EQ(drags.count, 1);
    TouchEnd(panel);
    EXPECT_TRUE(Played().empty());  // Set silenced the click
    EXPECT_TRUE(slot.Contains(panel));
}

} // namespace
