// The screen inspector on small screens built by hand, each holding one fault, and on a clean one.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CharacterWidget.h"
#include "GUI/Widgets/ItemSlot.h"
#include "GUI/Widgets/SpeechPromptWidget.h"
#include "GUI/Widgets/Widget.h"
#include "Support/EngineFixture.h"
#include "Support/ScreenInspector.h"
#include "cocos2d.h"

using namespace cocos2d;

namespace
{

class ScreenInspectorTest : public EngineFixture
{
public:
    // A frame of that size with its middle at the point.
    ui::ImageView* Frame(Node* parent, const std::string& name, Vec2 middle, Size size)
    {
        auto* frame = ui::ImageView::create();
        frame->ignoreContentAdaptWithSize(false);
        frame->setContentSize(size);
        frame->setPosition(middle);
        frame->setName(name);
        parent->addChild(frame);
        return frame;
    }
    // A text; with a box it wraps in it.
    ui::Text* Text(Node* parent, const std::string& name, const std::string& string, Vec2 middle, Size box = Size::ZERO)
    {
        auto* text = ui::Text::create(string, "", 24.0f);
        if (box.width > 0.0f)
        {
            text->ignoreContentAdaptWithSize(false);
            text->setContentSize(box);
        }
        text->setPosition(middle);
        text->setName(name);
        parent->addChild(text);
        return text;
    }
    // A game widget bound to a new node of the scene, shown.
    CWidget* Widget(const std::string& name, const std::string& file = std::string(), bool modal = false)
    {
        Node* root = Node::create();
        root->setName(name);
        _scene->addChild(root);
        _widgets.push_back(std::make_unique<CWidget>(std::string(), modal));
        CWidget* widget = _widgets.back().get();
        widget->Init(root);
        widget->SetFileName(file);
        widget->ForceShow();
        _inspector.AddWidget(widget, name);
        return widget;
    }
    // A popup over the whole screen: its veil, which dims what is under it, and a panel of its own
    // under its texts when it has one.
    Node* Popup(const std::string& name, bool panel)
    {
        Node* root = Widget(name, std::string(), true)->GetRootNode();
        Frame(root, "Veil", Vec2(960.0f, 540.0f), Size(1920.0f, 1080.0f))->setOpacity(160);
        if (panel)
            Frame(root, "Face", Vec2(960.0f, 540.0f), Size(1000.0f, 600.0f));
        return root;
    }
    // A popup that leaves the screen unveiled: a panel with its heading, its middle at the point.
    void Toast(Vec2 middle)
    {
        Node* root = Widget("AchievementPopup", std::string(), true)->GetRootNode();
        Panel(root, "Panel", middle, Size(560.0f, 260.0f));
        Text(root, "Header", "Achievement unlocked!", middle + Vec2(0.0f, 90.0f));
    }
    // A panel's colour of that size with its middle at the point.
    ui::Layout* Panel(Node* parent, const std::string& name, Vec2 middle, Size size)
    {
        auto* panel = ui::Layout::create();
        panel->setBackGroundColorType(ui::Layout::BackGroundColorType::SOLID);
        panel->setBackGroundColor(Color3B(52, 44, 36));
        panel->setContentSize(size);
        panel->setAnchorPoint(Vec2(0.5f, 0.5f));
        panel->setPosition(middle);
        panel->setName(name);
        parent->addChild(panel);
        return panel;
    }
    // A stat's panel as the stats widget lays it out: its figure in the stat's colour over its name.
    void StatPanel(Node* parent, const std::string& stat, const std::string& value, Color4B colour, Vec2 middle)
    {
        Node* node = Node::create();
        node->setName(stat);
        node->setPosition(middle);
        parent->addChild(node);
        Text(node, "Value", value, Vec2::ZERO)->setTextColor(colour);
        Text(node, "Caption", stat, Vec2(0.0f, -48.0f));
    }
    // A log that clips its lines: a view 100 high at (200, 200) over a container 300 high.
    ui::ScrollView* Log(Node* parent, float width)
    {
        auto* log = ui::ScrollView::create();
        log->setDirection(ui::ScrollView::Direction::VERTICAL);
        log->setClippingEnabled(true);
        log->setContentSize(Size(width, 100.0f));
        log->setInnerContainerSize(Size(width, 300.0f));
        log->setPosition(Vec2(200.0f, 200.0f));
        log->setName("Log");
        parent->addChild(log);
        return log;
    }
    // A list of rows, each an icon and a name beside it, in a list view at the left.
    std::vector<Node*> List(Node* parent, int rows)
    {
        auto* list = ui::ListView::create();
        list->setContentSize(Size(400.0f, 600.0f));
        list->setPosition(Vec2(100.0f, 300.0f));
        list->setName("ListView");
        parent->addChild(list);
        std::vector<Node*> made;
        for (int row = 0; row < rows; ++row)
        {
            Node* entry = Node::create();
            entry->setName("Row" + std::to_string(row + 1));
            entry->setPosition(Vec2(0.0f, 500.0f - 120.0f * static_cast<float>(row)));
            list->getInnerContainer()->addChild(entry);
            Frame(entry, "Icon", Vec2(60.0f, 50.0f), Size(100.0f, 100.0f));
            Text(entry, "Name", "Skill " + std::to_string(row + 1), Vec2(250.0f, 50.0f));
            made.push_back(entry);
        }
        return made;
    }
    // A floating number of the stat, rising at the point.
    ui::Text* Floating(Node* parent, const std::string& name, const std::string& stat, const std::string& figure, Vec2 at)
    {
        ui::Text* number = Text(parent, name, figure, at);
        _inspector.SetStat(number, stat);
        return number;
    }
    std::vector<SScreenFinding> Inspect() { return _inspector.Inspect(_scene); }
    static std::string Lines(const std::vector<SScreenFinding>& findings)
    {
        std::string lines;
        for (const SScreenFinding& finding : findings)
            lines += finding.screen + " | " + finding.Line() + "\n";
        return lines;
    }

    std::vector<std::unique_ptr<CWidget>> _widgets;
    CScreenInspector _inspector;
};

// A screen as it should be: a frame holding a heading and a wrapped description, a figure beside them,
// a backdrop laid out to bleed past the edge, and a second screen's frame elsewhere.
TEST_F(ScreenInspectorTest, FindsNothingOnACleanScreen)
{
    CWidget* screen = Widget("Screen");
    Node* root = screen->GetRootNode();
    Frame(root, "Backdrop", Vec2(960.0f, 540.0f), Size(2000.0f, 1200.0f));
    ui::ImageView* frame = Frame(root, "Frame", Vec2(600.0f, 500.0f), Size(600.0f, 400.0f));
    Text(frame, "Heading", "Quests", Vec2(300.0f, 360.0f));
    Text(frame, "Description", "Cross the mountain pass and find shelter beyond the Wastes.", Vec2(300.0f, 200.0f),
         Size(500.0f, 120.0f));
    Text(frame, "CountValue", "3", Vec2(560.0f, 360.0f));
    Frame(root, "Mist", Vec2(0.0f, 0.0f), Size(300.0f, 100.0f))->setBleeding(true);
    Frame(Widget("Other")->GetRootNode(), "Panel", Vec2(1500.0f, 500.0f), Size(400.0f, 400.0f));
    const auto findings = Inspect();
    EXPECT_TRUE(findings.empty()) << Lines(findings);
}

TEST_F(ScreenInspectorTest, FindsEachFaultWithItsNodeAndScreen)
{
    struct SCase
    {
        const char* fault;
        std::function<void(ScreenInspectorTest&, Node*)> build;
        EScreenFault kind;
        const char* node;
    };
    const SCase cases[] = {
        {"three lines in a box of one", [](ScreenInspectorTest& t, Node* root) {
             t.Text(root, "Description", "A long line of text that cannot fit on one line of this box", Vec2(400, 400),
                    Size(200.0f, 30.0f));
         }, EScreenFault::TEXT_CUT_AT_THE_BOTTOM, "Screen/Description"},
        {"a word wider than its box", [](ScreenInspectorTest& t, Node* root) {
             t.Text(root, "Name", "Dreamcatcher", Vec2(400, 400), Size(60.0f, 200.0f));
         }, EScreenFault::TEXT_WIDER_THAN_ITS_BOX, "Screen/Name"},
        {"a frame past the right edge", [](ScreenInspectorTest& t, Node* root) {
             t.Frame(root, "Frame", Vec2(1850.0f, 500.0f), Size(300.0f, 100.0f));
         }, EScreenFault::OUTSIDE_THE_SCREEN, "Screen/Frame"},
        {"a text past the bottom edge", [](ScreenInspectorTest& t, Node* root) {
             t.Text(root, "Caption", "Menu", Vec2(100.0f, 2.0f));
         }, EScreenFault::OUTSIDE_THE_SCREEN, "Screen/Caption"},
        {"two texts in one place", [](ScreenInspectorTest& t, Node* root) {
             t.Text(root, "First", "The hero:", Vec2(400.0f, 400.0f));
             t.Text(root, "Second", "Vavizovu:", Vec2(410.0f, 405.0f));
         }, EScreenFault::TEXTS_OVERLAP, "Screen/Second"},
        {"a text over another screen's frame", [](ScreenInspectorTest& t, Node* root) {
             t.Frame(t.Widget("Log")->GetRootNode(), "Frame", Vec2(400.0f, 400.0f), Size(200.0f, 100.0f));
             t.Text(t.Widget("Numbers")->GetRootNode(), "Value", "-12", Vec2(500.0f, 440.0f));
             (void)root;
         }, EScreenFault::TEXT_OVER_A_PICTURE_NOT_ITS_OWN, "Numbers/Value"},
        {"a text half under a frame drawn after it", [](ScreenInspectorTest& t, Node* root) {
             t.Text(root, "Value", "12", Vec2(400.0f, 400.0f));
             t.Frame(root, "Bar", Vec2(400.0f, 380.0f), Size(200.0f, 30.0f));
         }, EScreenFault::TEXT_PARTLY_UNDER_A_PICTURE, "Screen/Value"},
        {"two portraits in one slot", [](ScreenInspectorTest& t, Node* root) {
             t.Frame(t.Widget("Roth", "Portrait.csb")->GetRootNode(), "Face", Vec2(300.0f, 500.0f), Size(200.0f, 300.0f));
             t.Frame(t.Widget("Patron", "Portrait.csb")->GetRootNode(), "Face", Vec2(310.0f, 500.0f), Size(200.0f, 300.0f));
             (void)root;
         }, EScreenFault::TWO_IN_ONE_PLACE, "Patron"},
        {"two popups at once", [](ScreenInspectorTest& t, Node* root) {
             t.Frame(t.Widget("QuestPopup")->GetRootNode(), "Panel", Vec2(960.0f, 540.0f), Size(800.0f, 400.0f));
             t.Frame(t.Widget("AchievementPopup")->GetRootNode(), "Panel", Vec2(960.0f, 540.0f), Size(800.0f, 400.0f));
             (void)root;
         }, EScreenFault::TWO_POPUPS_AT_ONCE, "AchievementPopup"},
        {"a figure's label left empty", [](ScreenInspectorTest& t, Node* root) {
             t.Text(root, "GoldValue", "", Vec2(400.0f, 400.0f));
         }, EScreenFault::EMPTY_LABEL, "Screen/GoldValue"},
        {"a bubble over what its arrow points at", [](ScreenInspectorTest& t, Node* root) {
             t.Frame(root, "PayButton", Vec2(1500.0f, 160.0f), Size(120.0f, 60.0f));
             Node* bubble = t.Frame(t.Widget("Bubble")->GetRootNode(), "Background", Vec2(1450.0f, 200.0f),
                                    Size(500.0f, 160.0f));
             t._inspector.SetBubble(bubble, "Bubble", {Vec2(1500.0f, 160.0f)}, {});
         }, EScreenFault::BUBBLE_OVER_ITS_TARGET, "Bubble"},
        {"an arrow pointing where nothing is drawn", [](ScreenInspectorTest& t, Node* root) {
             Node* bubble = t.Frame(t.Widget("Bubble")->GetRootNode(), "Background", Vec2(500.0f, 500.0f),
                                    Size(500.0f, 160.0f));
             t._inspector.SetBubble(bubble, "Bubble", {Vec2(1500.0f, 900.0f)}, {});
             (void)root;
         }, EScreenFault::ARROW_AT_NOTHING, "Bubble"},
        {"an arrow pointing at the bare backdrop", [](ScreenInspectorTest& t, Node* root) {
             t.Frame(root, "Backdrop", Vec2(960.0f, 540.0f), Size(1920.0f, 1080.0f));
             t.Frame(root, "PayButton", Vec2(1500.0f, 160.0f), Size(120.0f, 60.0f));
             Node* bubble = t.Frame(t.Widget("Bubble")->GetRootNode(), "Background", Vec2(500.0f, 500.0f),
                                    Size(500.0f, 160.0f));
             t._inspector.SetBubble(bubble, "Bubble", {Vec2(1500.0f, 900.0f)}, {});
         }, EScreenFault::ARROW_AT_NOTHING, "Bubble"},
        {"a bubble over the control the step waits for", [](ScreenInspectorTest& t, Node* root) {
             CWidget* button = t.Widget("GearButton");
             t.Frame(button->GetRootNode(), "Face", Vec2(200.0f, 60.0f), Size(100.0f, 100.0f));
             Node* bubble = t.Frame(t.Widget("Bubble")->GetRootNode(), "Background", Vec2(300.0f, 120.0f),
                                    Size(500.0f, 160.0f));
             t._inspector.SetBubble(bubble, "Bubble", {}, {button});
             (void)root;
         }, EScreenFault::BUBBLE_OVER_THE_CONTROL, "Bubble"},
        {"a quest popup's text over a dialogue line, through its veil", [](ScreenInspectorTest& t, Node* root) {
             t.Text(root, "Line", "You have done well, hero.", Vec2(960.0f, 540.0f));
             t.Text(t.Popup("QuestPopup", false), "Header", "Quest completed", Vec2(960.0f, 540.0f));
         }, EScreenFault::POPUP_OVER_A_LINE_NOT_ITS_OWN, "QuestPopup/Header"},
        {"an item popup's text over a destination card, through its veil", [](ScreenInspectorTest& t, Node* root) {
             t.Frame(root, "Card", Vec2(960.0f, 540.0f), Size(300.0f, 400.0f));
             t.Text(t.Popup("ItemPopup", false), "Footer", "Flagon of Mead", Vec2(960.0f, 500.0f));
         }, EScreenFault::POPUP_OVER_A_PICTURE_NOT_ITS_OWN, "ItemPopup/Footer"},
        {"a story bubble over the hero's portrait", [](ScreenInspectorTest& t, Node* root) {
             t.Frame(t.Widget("Dialogue")->GetRootNode(), "Figure", Vec2(330.0f, 665.0f), Size(520.0f, 520.0f));
             Node* bubble = t.Frame(t.Widget("Bubble")->GetRootNode(), "Background", Vec2(500.0f, 700.0f),
                                    Size(700.0f, 200.0f));
             t._inspector.SetBubble(bubble, "Bubble", {}, {});
             (void)root;
         }, EScreenFault::CAPTION_OVER_A_PICTURE_NOT_ITS_OWN, "Bubble"},
        {"a story bubble over an empty slot of the device the lesson is about", [](ScreenInspectorTest& t, Node* root) {
             Node* place = Node::create();
             place->setName("DeviceSlot0");
             t.Widget("AmaDeviceWidget")->GetRootNode()->addChild(place);
             t._widgets.push_back(std::make_unique<CItemSlot>());
             t._widgets.back()->Init(place);
             t._widgets.back()->ForceShow();
             t._inspector.AddWidget(t._widgets.back().get(), "AmaDeviceWidget/DeviceSlot0");
             t.Frame(place, "Frame", Vec2(1060.0f, 470.0f), Size(120.0f, 120.0f));
             Node* bubble = t.Frame(t.Widget("Bubble")->GetRootNode(), "Background", Vec2(960.0f, 540.0f),
                                    Size(920.0f, 170.0f));
             t._inspector.SetBubble(bubble, "Bubble", {}, {});
             (void)root;
         }, EScreenFault::CAPTION_OVER_A_SLOT_NOT_ITS_OWN, "Bubble"},
        {"a picture cut by the panel that holds it", [](ScreenInspectorTest& t, Node* root) {
             auto* place = ui::Layout::create();
             place->setClippingEnabled(true);
             place->setContentSize(Size(520.0f, 520.0f));
             place->setPosition(Vec2(1330.0f, 290.0f));
             place->setName("Place");
             root->addChild(place);
             t.Frame(place, "Wing", Vec2(460.0f, 260.0f), Size(300.0f, 200.0f));
         }, EScreenFault::PICTURE_CUT_BY_ITS_PANEL, "Screen/Place/Wing"},
        {"an entry drawn below its list", [](ScreenInspectorTest& t, Node* root) {
             auto* list = ui::ScrollView::create();
             list->setContentSize(Size(400.0f, 600.0f));
             list->setPosition(Vec2(100.0f, 300.0f));
             list->setClippingEnabled(false);
             list->setName("ListView");
             root->addChild(list);
             t.Frame(list->getInnerContainer(), "Icon", Vec2(200.0f, -60.0f), Size(100.0f, 100.0f));
         }, EScreenFault::ENTRY_OUTSIDE_ITS_LIST, "Screen/ListView/Icon"},
        {"a list's entry over another screen's button", [](ScreenInspectorTest& t, Node* root) {
             auto* list = ui::ScrollView::create();
             list->setContentSize(Size(400.0f, 1080.0f));
             list->setName("ListView");
             root->addChild(list);
             t.Frame(list->getInnerContainer(), "Icon", Vec2(200.0f, 60.0f), Size(100.0f, 100.0f));
             // The bottom panel is drawn first, the list over it.
             Node* panel = t.Widget("BottomPanel")->GetRootNode();
             panel->setLocalZOrder(-1);
             t.Frame(panel, "MusicButton", Vec2(220.0f, 40.0f), Size(120.0f, 80.0f))->setTouchEnabled(true);
         }, EScreenFault::ENTRY_OUTSIDE_ITS_LIST, "Screen/ListView/Icon"},
        {"a banner with nothing in it", [](ScreenInspectorTest& t, Node* root) {
             t.Panel(root, "Frame", Vec2(960.0f, 970.0f), Size(1420.0f, 140.0f));
         }, EScreenFault::EMPTY_FRAME, "Screen/Frame"},
        {"a log at its newest entry, its lowest line cut in half", [](ScreenInspectorTest& t, Node* root) {
             ui::ScrollView* log = t.Log(root, 600.0f);
             t.Text(log, "Newest", "The wraith loses 4 Willpower.", Vec2(300.0f, 280.0f));
             t.Text(log, "Older", "The hero loses 2 Fortitude.", Vec2(300.0f, 200.0f));
             log->setInnerContainerPosition(Vec2(0.0f, -200.0f));
         }, EScreenFault::LINE_CUT_BY_ITS_BOXS_EDGE, "Screen/Log/Older"},
        {"a text set under a readable size", [](ScreenInspectorTest& t, Node* root) {
             t.Text(root, "Caption", "Bread", Vec2(400.0f, 400.0f))->setScale(0.5f);
         }, EScreenFault::TEXT_TOO_SMALL_TO_READ, "Screen/Caption"},
        {"a foe's figure past the window's right edge", [](ScreenInspectorTest&, Node* root) {
             Sprite* horse = Sprite::create();
             horse->setContentSize(Size(600.0f, 700.0f));
             horse->setPosition(Vec2(1800.0f, 500.0f));
             horse->setName("Figure");
             root->addChild(horse);
         }, EScreenFault::PICTURE_CUT_BY_THE_WINDOW, "Screen/Figure"},
        {"a rider's figure past the window's edge, though laid out to run past its slot", [](ScreenInspectorTest& t, Node* root) {
             Node* rider = Node::create();
             root->getParent()->addChild(rider);
             t.Frame(rider, "Figure", Vec2(1750.0f, 400.0f), Size(520.0f, 520.0f))->setBleeding(true);
             t._widgets.push_back(std::make_unique<CCharacterWidget>("Characters/Nodes/TyrfoltNode.csb"));
             t._widgets.back()->Init(rider);
             t._widgets.back()->ForceShow();
             t._inspector.AddWidget(t._widgets.back().get(), "EnemySlot");
         }, EScreenFault::PICTURE_CUT_BY_THE_WINDOW, "EnemySlot/Figure"},
        {"a list's row showing its icon but not its name", [](ScreenInspectorTest& t, Node* root) {
             t.List(root, 3)[2]->getChildByName("Name")->setVisible(false);
         }, EScreenFault::LIST_ROW_WITHOUT_ITS_NAME, "Screen/ListView/Row3/Icon"},
        {"a list's row whose name has faded away", [](ScreenInspectorTest& t, Node* root) {
             t.List(root, 3)[1]->getChildByName("Name")->setOpacity(60);
         }, EScreenFault::LIST_ROW_WITHOUT_ITS_NAME, "Screen/ListView/Row2/Icon"},
        {"a drum whose middle row shows no name", [](ScreenInspectorTest& t, Node* root) {
             for (Node* row : t.List(root, 5))
                 row->getChildByName("Name")->setVisible(false);
         }, EScreenFault::LIST_ROW_WITHOUT_ITS_NAME, "Screen/ListView/Row3/Icon"},
        {"a card's picture drawn small in its frame", [](ScreenInspectorTest& t, Node* root) {
             ui::Layout* card = t.Panel(root, "Card", Vec2(600.0f, 500.0f), Size(300.0f, 420.0f));
             t.Frame(card, "Picture", Vec2(150.0f, 260.0f), Size(100.0f, 100.0f));
             t.Text(card, "Name", "Meditation Stone", Vec2(150.0f, 60.0f));
         }, EScreenFault::PICTURE_SMALL_IN_ITS_FRAME, "Screen/Card/Picture"},
        {"two floating numbers over one another", [](ScreenInspectorTest& t, Node* root) {
             Node* numbers = t.Widget("Numbers")->GetRootNode();
             t.Floating(numbers, "Gain", "Defense", "+1", Vec2(560.0f, 700.0f));
             t.Floating(numbers, "Loss", "Willpower", "-2", Vec2(566.0f, 706.0f));
             (void)root;
         }, EScreenFault::FLOATING_NUMBERS_OVERLAP, "Numbers/Loss"},
        {"a popup's panel over the line being spoken", [](ScreenInspectorTest& t, Node* root) {
             Node* line = Node::create();
             line->setName("SpeechPrompt0");
             root->getParent()->addChild(line);
             t.Text(line, "Text", "I lay out Estie's belongings.", Vec2(960.0f, 560.0f));
             t._widgets.push_back(std::make_unique<CSpeechPromptWidget>());
             t._widgets.back()->Init(line);
             t._widgets.back()->ForceShow();
             t._inspector.AddWidget(t._widgets.back().get(), "DialogueWidget");
             t.Text(t.Popup("ItemPopup", true), "Header", "You found an item", Vec2(960.0f, 700.0f));
         }, EScreenFault::POPUP_OVER_A_DIALOGUE_LINE, "ItemPopup/Face"},
        {"a toast over the merchant's top row of wares", [](ScreenInspectorTest& t, Node* root) {
             (void)root;
             Node* merchant = t.Widget("MerchantWidget")->GetRootNode();
             t.Frame(merchant, "Icon", Vec2(1500.0f, 950.0f), Size(100.0f, 100.0f))->loadTexture("Items/Gfx/Flagon.png");
             t.Toast(Vec2(1620.0f, 935.0f));
         }, EScreenFault::POPUP_OVER_A_SCREENS_PICTURE, "AchievementPopup/Panel"},
        {"a toast over a ware's price", [](ScreenInspectorTest& t, Node* root) {
             (void)root;
             t.Text(t.Widget("MerchantWidget")->GetRootNode(), "PriceValue", "12", Vec2(1500.0f, 880.0f));
             t.Toast(Vec2(1620.0f, 935.0f));
         }, EScreenFault::POPUP_OVER_A_SCREENS_LINE, "AchievementPopup/Panel"},
        {"a stat's floating number in another colour than its panel", [](ScreenInspectorTest& t, Node* root) {
             t.StatPanel(root, "Willpower", "9", Color4B(150, 220, 130, 255), Vec2(400.0f, 200.0f));
             ui::Text* number = t.Text(t.Widget("Numbers")->GetRootNode(), "Text", "-3", Vec2(560.0f, 700.0f));
             number->setTextColor(Color4B(129, 157, 255, 255));
             t._inspector.SetStat(number, "Willpower");
             (void)root;
         }, EScreenFault::STAT_IN_TWO_COLOURS, "Numbers/Text"},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.fault);
        _scene->removeAllChildren();
        _widgets.clear();
        _inspector = CScreenInspector();
        c.build(*this, Widget("Screen")->GetRootNode());
        const auto findings = Inspect();
        ASSERT_EQ(findings.size(), 1u) << Lines(findings);
        EXPECT_EQ(findings[0].kind, c.kind) << Lines(findings);
        EXPECT_EQ(findings[0].node, c.node) << Lines(findings);
        EXPECT_EQ(findings[0].screen, std::string(c.node).substr(0, std::string(c.node).find('/')));
    }
}

// Roads of looks at one inspector, each with the lessons it must find never shown.
template <class TLook>
struct SLessonRoad
{
    const char* road;
    std::vector<TLook> looks;
    std::vector<std::string> lost;
};

template <class TLook, class TWatch>
void ExpectLessonsLost(const std::vector<SLessonRoad<TLook>>& roads, TWatch watch)
{
    for (const SLessonRoad<TLook>& road : roads)
    {
        SCOPED_TRACE(road.road);
        CScreenInspector inspector;
        std::vector<std::string> lost;
        for (const TLook& look : road.looks)
            for (const SScreenFinding& finding : watch(inspector, look))
            {
                EXPECT_EQ(finding.kind, EScreenFault::LESSON_NEVER_SHOWN);
                lost.push_back(finding.node.substr(finding.node.find('"') + 1,
                                                   finding.node.rfind('"') - finding.node.find('"') - 1));
            }
        EXPECT_EQ(lost, road.lost);
    }
}

// A lesson is asked of the bubble and must stand on the screen before the next one takes its place;
// asked again with the same words (placed anew while it comes in) it is the same lesson.
TEST_F(ScreenInspectorTest, FindsALessonThatGaveWayBeforeItStood)
{
    struct SLook
    {
        unsigned asked;
        const char* text;
        bool standing;
    };
    ExpectLessonsLost<SLook>(
        {
            {"replaced while it still came in", {{1, "Drag", false}, {2, "Close", true}}, {"Drag"}},
            {"stood a frame, then replaced", {{1, "Drag", false}, {1, "Drag", true}, {2, "Close", false}}, {}},
            {"placed anew with its words, then stood",
             {{1, "Drag", false}, {2, "Drag", false}, {2, "Drag", true}, {3, "Close", true}},
             {}},
            {"two lost in a row", {{1, "Drag", false}, {2, "Fill", false}, {3, "Close", true}}, {"Drag", "Fill"}},
            {"new words over a standing bubble that never stood",
             {{1, "Drag", true}, {2, "Fill", false}, {3, "Close", true}},
             {"Fill"}},
        },
        [](CScreenInspector& inspector, const SLook& look) {
            return inspector.WatchLesson(look.asked, look.text, look.standing);
        });
}

// A lesson asked of the queues reaches the bubble when its handler runs, in the frame it leaves them;
// one that leaves them while the bubble says other words was dropped on the way, or gave way at once.
TEST_F(ScreenInspectorTest, FindsALessonThatLeftTheQueuesWithoutReachingTheBubble)
{
    struct SLook
    {
        std::vector<std::string> asked;
        std::vector<std::string> queued;
        const char* text;
    };
    ExpectLessonsLost<SLook>(
        {
            {"asked and handled in one frame", {{{"Drag"}, {}, "Drag"}}, {}},
            {"waits behind a popup, then handled",
             {{{"Drag"}, {"Drag"}, "Close"}, {{}, {"Drag"}, "Close"}, {{}, {}, "Drag"}},
             {}},
            {"dropped by its handler", {{{"Drag"}, {}, ""}}, {"Drag"}},
            {"dropped while the bubble still shows the last one", {{{"Drag"}, {"Drag"}, "Close"}, {{}, {}, "Close"}}, {"Drag"}},
            {"two handled in one frame", {{{"Drag", "Fill"}, {}, "Fill"}}, {"Drag"}},
            {"one of two with the same words still waits",
             {{{"Drag", "Drag"}, {"Drag"}, "Drag"}, {{}, {}, "Close"}},
             {"Drag"}},
        },
        [](CScreenInspector& inspector, const SLook& look) {
            return inspector.WatchLessonRequests(look.asked, look.queued, look.text);
        });
}

// What a clipping panel cuts off is a fault only where it cannot scroll to the rest: a log scrolled to
// its end that cuts its last line, not a list with more below.
TEST_F(ScreenInspectorTest, FindsALineCutByItsPanelOnlyWhereItCannotScroll)
{
    for (const bool atEnd : {true, false})
    {
        SCOPED_TRACE(atEnd ? "scrolled to its end" : "more to scroll to");
        _scene->removeAllChildren();
        _widgets.clear();
        _inspector = CScreenInspector();
        ui::ScrollView* log = Log(Widget("Combat")->GetRootNode(), 400.0f);
        // A line half below the view's bottom edge: the container's last, or one with more below it.
        Text(log, "Last", "The wraith loses 4 Willpower.", Vec2(200.0f, atEnd ? 0.0f : 100.0f));
        log->setInnerContainerPosition(Vec2(0.0f, atEnd ? 0.0f : -100.0f));
        const auto findings = Inspect();
        if (atEnd)
        {
            ASSERT_EQ(findings.size(), 1u) << Lines(findings);
            EXPECT_EQ(findings[0].kind, EScreenFault::TEXT_CUT_BY_ITS_PANEL);
            EXPECT_EQ(findings[0].node, "Combat/Log/Last");
        }
        else
        {
            EXPECT_TRUE(findings.empty()) << Lines(findings);
        }
    }
}

// A popup whose texts stand on a panel of its own hides what it comes over; its veil alone does
// not, and neither does a caption fading in over the line.
TEST_F(ScreenInspectorTest, FindsAPopupOverAScreensLineUnlessItsPanelHidesIt)
{
    for (const bool panel : {false, true})
    {
        SCOPED_TRACE(panel ? "on a panel of its own" : "on its veil only");
        _scene->removeAllChildren();
        _widgets.clear();
        _inspector = CScreenInspector();
        Node* dialogue = Widget("Dialogue")->GetRootNode();
        Frame(dialogue, "Portrait", Vec2(500.0f, 500.0f), Size(520.0f, 520.0f));
        Text(dialogue, "Line", "We leave at dawn.", Vec2(1000.0f, 600.0f));
        Node* popup = Popup("QuestPopup", panel);
        Text(popup, "Header", "New quest", Vec2(960.0f, 600.0f));
        Text(popup, "Name", "The Mountain Pass", Vec2(700.0f, 500.0f));
        const auto findings = Inspect();
        if (panel)
        {
            EXPECT_TRUE(findings.empty()) << Lines(findings);
            continue;
        }
        ASSERT_EQ(findings.size(), 2u) << Lines(findings);
        EXPECT_EQ(findings[0].kind, EScreenFault::POPUP_OVER_A_LINE_NOT_ITS_OWN);
        EXPECT_EQ(findings[0].node, "QuestPopup/Header");
        EXPECT_EQ(findings[1].kind, EScreenFault::POPUP_OVER_A_PICTURE_NOT_ITS_OWN);
        EXPECT_EQ(findings[1].node, "QuestPopup/Name");
    }
}

// A combat log that names the stat's change with another figure than the floating number shows,
// in either language's word order, or names no change of that stat yet; the same log naming the
// figure shown is right, and so is the entry just above the log's view, which the next turn's long
// entry has pushed out while the number still rises.
TEST_F(ScreenInspectorTest, FindsALogThatNamesAnotherFigureThanTheStatsChange)
{
    struct SCase
    {
        const char* stat;
        const char* line;
        // The kind found, if any.
        std::optional<EScreenFault> fault;
        const char* above = nullptr;
    };
    const EScreenFault OTHERWISE = EScreenFault::FIGURE_NAMED_OTHERWISE;
    const EScreenFault BEFORE = EScreenFault::PANEL_CHANGED_BEFORE_THE_LOG;
    const SCase cases[] = {
        {"Fortitude", "The hero loses 8 Fortitude.", OTHERWISE},
        {"Fortitude", "The hero loses 13 Fortitude.", std::nullopt},
        {"Krzepa", "Bohater: Krzepy o 8 mniej.", OTHERWISE},
        {"Krzepa", "Bohater: Krzepy o 13 mniej.", std::nullopt},
        // A line about another stat says nothing of this one: the change is not told yet.
        {"Fortitude", "The hero loses 3 Willpower.", BEFORE},
        // The number is the turn's whole change: two losses of one turn add up to it, or do not.
        {"Fortitude", "The hero loses 8 Fortitude. Bandit loses 2 Willpower. The hero loses 5 Fortitude.", std::nullopt},
        {"Fortitude", "The hero loses 8 Fortitude. The hero loses 6 Fortitude.", OTHERWISE},
        {"Fortitude", "The hero loses 2 Fortitude. The hero loses 5 Willpower.", std::nullopt, "The hero loses 13 Fortitude."},
        {"Fortitude", "The hero loses 2 Fortitude. The hero loses 5 Willpower.", OTHERWISE, "The hero loses 8 Fortitude."},
    };
    for (const SCase& c : cases)
    {
        SCOPED_TRACE(c.line);
        _scene->removeAllChildren();
        _widgets.clear();
        _inspector = CScreenInspector();
        Node* combat = Widget("Combat")->GetRootNode();
        auto* log = ui::ListView::create();
        log->setContentSize(Size(1000.0f, 120.0f));
        log->setPosition(Vec2(460.0f, 900.0f));
        log->setName("Log");
        combat->addChild(log);
        if (c.above != nullptr)
            Text(log->getInnerContainer(), "Entry", c.above, Vec2(500.0f, 200.0f));
        Text(log->getInnerContainer(), "Entry", c.line, Vec2(500.0f, 60.0f));
        Node* stats = Widget("PlayerStats")->GetRootNode();
        Node* fortitude = Node::create();
        fortitude->setName("Fortitude");
        fortitude->setPosition(Vec2(190.0f, 200.0f));
        stats->addChild(fortitude);
        Text(fortitude, "Value", "7", Vec2::ZERO)->setTextColor(Color4B(240, 120, 100, 255));
        Text(fortitude, "Caption", c.stat, Vec2(0.0f, -48.0f));
        ui::Text* number = Text(Widget("Numbers")->GetRootNode(), "Text", "-13", Vec2(560.0f, 700.0f));
        number->setTextColor(Color4B(240, 120, 100, 255));
        _inspector.SetStat(number, "Fortitude");
        const auto findings = Inspect();
        if (!c.fault)
        {
            EXPECT_TRUE(findings.empty()) << Lines(findings);
            continue;
        }
        ASSERT_EQ(findings.size(), 1u) << Lines(findings);
        EXPECT_EQ(findings[0].kind, *c.fault);
        EXPECT_EQ(findings[0].node, "Numbers/Text");
    }
}

// What is meant to be cut or empty is not a fault: a picture laid out to bleed past its panel, a
// portrait cut to its mask, a list's entry inside it, a banner holding its text.
// A story bubble over a portrait reads over it, unless a screen opened over the portrait's (a trade
// opened from a dialogue) hides it, or the portrait is a trader's, over whom the trade's lessons stand.
TEST_F(ScreenInspectorTest, FindsABubbleOverAPortraitUnlessHiddenOrAtTheTradesLessonPlace)
{
    enum EPortrait
    {
        DIALOGUE,
        UNDER_A_TRADE,
        TRADER
    };
    for (const EPortrait portrait : {DIALOGUE, UNDER_A_TRADE, TRADER})
    {
        SCOPED_TRACE(portrait);
        _widgets.clear();
        _inspector = CScreenInspector();
        Node* slot = Node::create();
        slot->setName("PlayerCharacterSlot");
        Widget(portrait == TRADER ? "MerchantWidget" : "Dialogue")->GetRootNode()->addChild(slot);
        Frame(slot, "Figure", Vec2(1500.0f, 500.0f), Size(400.0f, 500.0f));
        if (portrait == UNDER_A_TRADE)
            Panel(Widget("Trade")->GetRootNode(), "Panel", Vec2(960.0f, 600.0f), Size(1920.0f, 960.0f));
        Node* bubble = Frame(Widget("Bubble")->GetRootNode(), "Background", Vec2(1545.0f, 440.0f), Size(480.0f, 170.0f));
        _inspector.SetBubble(bubble, "Bubble", {}, {});
        const auto findings = Inspect();
        if (portrait == DIALOGUE)
        {
            ASSERT_EQ(findings.size(), 1u) << Lines(findings);
            EXPECT_EQ(findings[0].kind, EScreenFault::CAPTION_OVER_A_PICTURE_NOT_ITS_OWN);
        }
        else
        {
            EXPECT_TRUE(findings.empty()) << Lines(findings);
        }
    }
}

// A popup comes up over the screen the player is on; a screen opened after it, while it stands, is
// under it. The screens that stood when it came are not.
TEST_F(ScreenInspectorTest, FindsAPopupLeftOverAScreenOpenedUnderIt)
{
    Frame(Widget("Exploration")->GetRootNode(), "Card", Vec2(700.0f, 500.0f), Size(300.0f, 400.0f));
    Text(Popup("AchievementPopup", true), "Header", "Achievement unlocked!", Vec2(960.0f, 700.0f));
    const auto first = Inspect();
    EXPECT_TRUE(first.empty()) << Lines(first);
    // Opened under the popup, as the scene orders its screens; one opened over it is not.
    Node* equipment = Widget("Equipment")->GetRootNode();
    Frame(equipment, "Slot", Vec2(960.0f, 500.0f), Size(200.0f, 200.0f));
    Frame(Widget("Dialogue")->GetRootNode(), "Portrait", Vec2(400.0f, 500.0f), Size(200.0f, 300.0f));
    equipment->setLocalZOrder(-1);
    const auto second = Inspect();
    ASSERT_EQ(second.size(), 1u) << Lines(second);
    EXPECT_EQ(second[0].kind, EScreenFault::POPUP_LEFT_OVER_ANOTHER_SCREEN);
    EXPECT_EQ(second[0].node, "AchievementPopup");
    EXPECT_NE(second[0].detail.find("Equipment"), std::string::npos) << second[0].detail;
}

// The trade screen, opened over the dialogue that sent the hero to it, hides the dialogue's names: a
// popup over that part of the trade screen's empty panel covers nothing he reads.
TEST_F(ScreenInspectorTest, FindsNothingUnderAToastWhereAScreenOpenedOverTheLineHidesIt)
{
    Text(Widget("DialogueWidget")->GetRootNode(), "RightCharacterName", "Roth", Vec2(1600.0f, 380.0f));
    Panel(Widget("MerchantWidget", std::string(), true)->GetRootNode(), "Panel", Vec2(960.0f, 600.0f),
          Size(1920.0f, 960.0f));
    Toast(Vec2(1620.0f, 440.0f));
    const auto findings = Inspect();
    EXPECT_TRUE(findings.empty()) << Lines(findings);
}

TEST_F(ScreenInspectorTest, FindsNothingWhereACutOrAnEmptyPlaceIsMeant)
{
    Node* root = Widget("Screen")->GetRootNode();
    auto* place = ui::Layout::create();
    place->setClippingEnabled(true);
    place->setContentSize(Size(520.0f, 520.0f));
    place->setPosition(Vec2(1330.0f, 290.0f));
    root->addChild(place);
    Frame(place, "Mist", Vec2(460.0f, 260.0f), Size(300.0f, 200.0f))->setBleeding(true);
    Node* mask = Node::create();
    mask->setContentSize(Size(200.0f, 200.0f));
    auto* masked = ClippingNode::create(mask);
    masked->setPosition(Vec2(100.0f, 100.0f));
    root->addChild(masked);
    Frame(masked, "Portrait", Vec2(150.0f, 150.0f), Size(300.0f, 300.0f));
    auto* list = ui::ListView::create();
    list->setContentSize(Size(400.0f, 600.0f));
    list->setPosition(Vec2(100.0f, 300.0f));
    root->addChild(list);
    Frame(list->getInnerContainer(), "Icon", Vec2(200.0f, 60.0f), Size(100.0f, 100.0f));
    // A drum that names only the row at its middle.
    const std::vector<Node*> drum = List(root, 5);
    drum.front()->getParent()->getParent()->setPosition(Vec2(520.0f, 300.0f));
    for (Node* row : drum)
        row->getChildByName("Name")->setVisible(row == drum[2]);
    // A small row scrolling out at the bottom of a list, cut by its edge.
    auto* scrolling = ui::ListView::create();
    scrolling->setContentSize(Size(400.0f, 250.0f));
    scrolling->setInnerContainerSize(Size(400.0f, 600.0f));
    scrolling->setPosition(Vec2(1450.0f, 20.0f));
    root->addChild(scrolling);
    scrolling->setInnerContainerPosition(Vec2(0.0f, -100.0f));
    Text(scrolling->getInnerContainer(), "Leaving", "Chainmail", Vec2(200.0f, 102.0f))->setScale(0.5f);
    // A column of names rolling up through its panel, cut by its bottom edge as it comes in.
    auto* credits = ui::Layout::create();
    credits->setClippingEnabled(true);
    credits->setContentSize(Size(300.0f, 100.0f));
    credits->setPosition(Vec2(950.0f, 760.0f));
    root->addChild(credits);
    Node* column = Node::create();
    credits->addChild(column);
    Text(column, "Rolling", "Programming", Vec2(150.0f, 0.0f));
    column->runAction(MoveTo::create(30.0f, Vec2(0.0f, 400.0f)));
    Text(Panel(root, "Banner", Vec2(960.0f, 970.0f), Size(1420.0f, 140.0f)), "Title", "Something blocks your way",
         Vec2(710.0f, 70.0f));
    StatPanel(root, "Defense", "4", Color4B(130, 170, 240, 255), Vec2(1000.0f, 200.0f));
    // A list's row whose ground holds a small award beside its name: the ground is the row's.
    auto* deeds = ui::ListView::create();
    deeds->setContentSize(Size(380.0f, 130.0f));
    deeds->setPosition(Vec2(930.0f, 420.0f));
    root->addChild(deeds);
    ui::Layout* deed = Panel(deeds->getInnerContainer(), "Deed", Vec2(190.0f, 65.0f), Size(360.0f, 120.0f));
    Frame(deed, "Award", Vec2(60.0f, 60.0f), Size(96.0f, 96.0f));
    Text(deed, "Name", "Iron Habit", Vec2(240.0f, 60.0f));
    ui::Text* number = Text(Widget("Numbers")->GetRootNode(), "Text", "-2", Vec2(1200.0f, 700.0f));
    number->setTextColor(Color4B(130, 170, 240, 255));
    _inspector.SetStat(number, "Defense");
    const auto findings = Inspect();
    // The roll would outlive the scene in the director's action manager.
    column->stopAllActions();
    EXPECT_TRUE(findings.empty()) << Lines(findings);
}

// A foe's figure in the right slot, as the scene holds it: whole at rest, the inspector asks of it
// that the slot's knockback keeps it inside the window too, and that its own picture does not end
// in a painter's straight cut, which reads as the figure running on past the window's edge.
TEST_F(ScreenInspectorTest, FindsAFigureThatItsKnockbackOrItsOwnPictureCuts)
{
    // A picture 100 x 100 whose drawn part is a block standing on its lower edge at the left, either
    // running along its left edge (cut there) or clear of it by a few pixels.
    auto picture = [](const std::string& name, int from) {
        std::vector<unsigned char> rgba(100 * 100 * 4, 0);
        for (int y = 10; y < 100; ++y)
            for (int x = from; x < 60; ++x)
                rgba[(y * 100 + x) * 4 + 3] = 255;
        const std::string path = ::testing::TempDir() + name;
        Image* image = new Image();
        image->initWithRawData(rgba.data(), 100, 100);
        image->saveToFile(path, false);
        image->release();
        return path;
    };
    const struct
    {
        const char* what;
        float restX;
        int drawnFrom;
        std::optional<EScreenFault> kind;
        const char* detail;
    } cases[] = {
        {"a figure whole at rest and in its knockback", 0.0f, 4, std::nullopt, nullptr},
        {"a figure set near the edge, which its knockback takes past it", 50.0f, 4, EScreenFault::PICTURE_CUT_BY_THE_WINDOW,
         "\"Knockback\" frame 4"},
        {"a figure whose picture the painter cut at its left, flipped to face the hero", 0.0f, 0,
         EScreenFault::FIGURE_CUT_AT_ITS_PICTURES_EDGE, "at its right side"},
    };
    const std::vector<std::string> searchPaths = FileUtils::getInstance()->getSearchPaths();
    FileUtils::getInstance()->setSearchPaths({GALDMERE_LAYOUTS_DIR});
    // The inspector keeps each slot it was given: they live, hidden, until the test ends.
    std::vector<std::unique_ptr<CCharacterSlot>> slots;
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.what);
        Node* node = CSLoader::createNode("Characters/SlotRight.csb");
        ASSERT_NE(node, nullptr);
        node->setPosition(Vec2(1590.0f, 290.0f));
        _scene->addChild(node);
        slots.push_back(std::make_unique<CCharacterSlot>());
        CCharacterSlot* slot = slots.back().get();
        slot->InitFileName("Characters/SlotRight.csb");
        slot->Init(node);
        auto* figure = ui::ImageView::create(picture(std::string("Figure") + std::to_string(c.drawnFrom) + ".png", c.drawnFrom));
        figure->ignoreContentAdaptWithSize(false);
        figure->setContentSize(Size(520.0f, 520.0f));
        figure->setAnchorPoint(Vec2(0.5f, 0.0f));
        figure->setPosition(Vec2(c.restX, 0.0f));
        figure->setFlippedX(true);
        figure->setName("Figure");
        slot->GetRootNode()->addChild(figure);
        _inspector.AddWidget(slot, "EnemySlot");
        const auto findings = Inspect();
        if (!c.kind)
        {
            EXPECT_TRUE(findings.empty()) << Lines(findings);
        }
        else
        {
            ASSERT_EQ(findings.size(), 1u) << Lines(findings);
            EXPECT_EQ(findings[0].kind, *c.kind);
            EXPECT_EQ(findings[0].node, "EnemySlot/Figure");
            EXPECT_NE(findings[0].detail.find(c.detail), std::string::npos) << findings[0].detail;
        }
        // The inspection leaves the figure where it stood.
        EXPECT_EQ(slot->GetRootNode()->getPosition(), Vec2::ZERO);
        node->setVisible(false);
    }
    FileUtils::getInstance()->setSearchPaths(searchPaths);
}

} // namespace
