/*
 * Builds the game's main scene from one layout file and runs what its screens share: menu bar,
 * input, warnings, bottom bars and backdrop. createScene() calls init(), which fills the _widgets
 * table slot by slot; a slot whose layout node is missing stays null, so users of the table test
 * for it. Widgets report back through events that SceneCallback() connects to scene operations.
 * The player, the plot and the managers are injected afterwards, because each setter reaches just
 * the widgets that already exist. A widget's state (showing, shown, hiding, hidden) decides which
 * presses and overlays count.
 */
#include "GUI/MainScene.h"

#include <cstdio>
#include <map>
#include <new>

#include "Audio/AudioSystem.h"
#include "Renderer/TextureCache.h"
#include "Events/EventGroups.h"
#include "Events/EventSystem.h"
#include "GUI/GUIEventDispatcher.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/AchievementsWidget.h"
#include "GUI/Widgets/AmaDeviceWidget.h"
#include "GUI/Widgets/BlackoutWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonHighlightWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CaptionWidget.h"
#include "GUI/Widgets/ChapterWidget.h"
#include "GUI/Widgets/CharacterSlot.h"
#include "GUI/Widgets/CreditsWidget.h"
#include "GUI/Widgets/CrucibleDeviceWidget.h"
#include "GUI/Widgets/CrucibleWidget.h"
#include "GUI/Widgets/CurrencyInputWidget.h"
#include "GUI/Widgets/DarkScreenWidget.h"
#include "GUI/Widgets/DeathPopupWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/EncounterSpeechWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ExplorationLogWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/ExplorationWidgetSingle.h"
#include "GUI/Widgets/ItemInfoWidget.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/OptionsWidget.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/MultipleItemsOutcomeWidget.h"
#include "GUI/Widgets/Outcome/MultiplePlacesOutcomeWidget.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/QuestionWidget.h"
#include "GUI/Widgets/RestartReplayWidget.h"
#include "GUI/Widgets/SkillAnimSlot.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/StatAdjustmentWidget.h"
#include "GUI/Widgets/StatsChangeWidget.h"
#include "GUI/Widgets/StatsWidget.h"
#include "GUI/Widgets/StoryWidget.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/GameManager.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"
#include "Settings/ApplicationConfig.h"
#include "Shaders/ShaderSystem.h"
#include "Utils/Utils.h"
#include "cocos2d.h"

using cocos2d::EventKeyboard;
using cocos2d::Node;
using cocos2d::Vec2;

namespace {

const char* const SCENE_FILE = "Scenes/MainScene.csb";
// Put in front of the names given to BeginBackgroundTransition() and SetBackgroundImage(), so
// callers pass a file name without this folder.
const char* const BACKGROUND_FOLDER = "Locations/Backgrounds/";
// The last frame of this animation is what calls EndBackgroundTransition(); see InitTimeline().
const char* const TRANSITION_ANIMATION = "TransitionBackground";
// The daze warning stands where the card's preview would, no wider than the prompt.
const float LOCKED_SKILL_LINE_WIDTH = 700.0f;

// The layout node of each slot.
const char* const NODE_NAMES[MSW_COUNT] = {
    "MainMenu",
    "EncounterWidget",
    "ExplorationWidget",
    "PlayerStatsWidget",
    "EnemyStatsWidget",
    "RestartReplayWidget",
    "BottomPanelWidget",
    "EquipmentWidget",
    "ValuablesWidget",
    "SkillsWidget",
    "StatAdjustmentWidget",
    "DialogueWidget",
    "CurrencyInputWidget",
    "TextPopupWidget",
    "TextBubbleWidget",
    "FirstArrowWidget",
    "SecondArrowWidget",
    "MerchantWidget",
    "LogFrameWidget",
    "TheatricalBlackout",
    "CaptionWidget",
    "ChapterWidget",
    "StoryWidget",
    "DarkScreenWidget",
    "CrucibleWidget",
    "AmalgamationWidget",
    "ItemInfoWidget",
    "QuestionWidget",
    "OptionsWidget",
    "CreditsWidget",
    "ExplorationSingleWidget",
    "AchievementsWidget",
    "AchievementPopupWidget",
    "QuestPopupWidget",
    "ItemOutcomePopupWidget",
    "PlaceOutcomePopupWidget",
    "SkillOutcomePopupWidget",
    "MultipleItemsWidget",
    "MultiplePlacesWidget",
    "DeathPopupWidget",
    "SkillAnimSlot",
    "PlayerSlot",
    "EnemySlot",
    "PlayerStatsChangeWidget",
    "EnemyStatsChangeWidget",
};

// HideAllInterface: these first, then the bottom bars, then the rest.
const EMainSceneWidget HIDE_ALL_BEFORE_PANELS[] = {
    MSW_ENCOUNTER, MSW_EXPLORATION, MSW_LOG_FRAME, MSW_PLAYER_STATS, MSW_RESTART_REPLAY,
};
// Not the whole table: the enemy's slot and stats, the story, caption and chapter screens, options
// and credits are among those left alone. A new screen that has to vanish with the interface must
// be added to one of these two lists.
const EMainSceneWidget HIDE_ALL_AFTER_PANELS[] = {
    MSW_EQUIPMENT,      MSW_VALUABLES,         MSW_SKILLS,          MSW_DIALOGUE,       MSW_TEXT_POPUP,
    MSW_TEXT_BUBBLE,    MSW_FIRST_ARROW,       MSW_SECOND_ARROW,    MSW_MERCHANT,       MSW_CRUCIBLE,
    MSW_AMALGAMATION,   MSW_EXPLORATION_SINGLE, MSW_ACHIEVEMENTS,   MSW_ACHIEVEMENT_POPUP, MSW_QUEST_POPUP,
    MSW_ITEM_OUTCOME,   MSW_PLACE_OUTCOME,     MSW_SKILL_OUTCOME,   MSW_MULTIPLE_PLACES, MSW_MULTIPLE_ITEMS,
    MSW_DEATH_POPUP,    MSW_PLAYER_SLOT,
};

// Reset hides these when they are open, in this order.
const EMainSceneWidget RESET_HIDDEN[] = {MSW_AMALGAMATION, MSW_CRUCIBLE, MSW_MERCHANT};

// A callback of a widget event that runs one scene operation.
template <void (CMainScene::*M)()>
IWidgetCallback* SceneCallback(CMainScene* scene)
{
    // Makes a new object for each connection. The event it is added to frees it, so one callback
    // must not be added to two events.
    return new CWidgetDefaultCallback<CMainScene, M>(scene);
}

// The bottom panel's buttons and the scene operation each one's touched event runs, in the order
// they are connected.
struct SBarButton
{
    // A pointer to a member function, so the table can be constant and exist before any panel
    // does; ConnectBottomPanel() applies it to the real panel.
    CButtonWidget* (CBottomPanelWidget::*button)() const;
    // A maker rather than a finished callback, since the scene to bind is known only when the
    // button is connected.
    IWidgetCallback* (*callback)(CMainScene*);
};

const SBarButton BAR_BUTTONS[] = {
    {&CBottomPanelWidget::GetArrowButton, &SceneCallback<&CMainScene::OnArrowButtonTouched>},
    {&CBottomPanelWidget::GetXButton, &SceneCallback<&CMainScene::OnXButtonTouched>},
    {&CBottomPanelWidget::GetAchievementsButton, &SceneCallback<&CMainScene::OnAchievementsButtonTouched>},
    {&CBottomPanelWidget::GetEquipmentButton, &SceneCallback<&CMainScene::OnEquipmentButtonTouched>},
    {&CBottomPanelWidget::GetValuablesButton, &SceneCallback<&CMainScene::OnValuablesButtonTouched>},
    {&CBottomPanelWidget::GetSkillsButton, &SceneCallback<&CMainScene::OnSkillsButtonTouched>},
    {&CBottomPanelWidget::GetHomeButton, &SceneCallback<&CMainScene::OnHomeButtonTouched>},
    {&CBottomPanelWidget::GetMusicButton, &SceneCallback<&CMainScene::OnMusicButtonTouched>},
    {&CBottomPanelWidget::GetSoundButton, &SceneCallback<&CMainScene::OnSoundButtonTouched>},
};

// Returns the common base type, as DialogueQueue() does, so that one conditional expression can
// pick either queue to lock or unlock.
CEventSystemBase* GameQueue()
{
    return CEventSystem<CGameEventSystem>::GetInstance();
}

CEventSystemBase* DialogueQueue()
{
    return CEventSystem<CDialogueEventSystem>::GetInstance();
}

// A missing widget is in no state, so the answer is false whichever state is asked for.
bool IsState(CWidget* widget, int state)
{
    return widget != nullptr && widget->GetState() == state;
}

} // namespace

// One tab of the menu: the screen to show, the panel method that lights its button, and the
// screens to hide. OpenMenuScreen() hides exactly those in "others", so each entry has to name the
// remaining three tabs; one left out could stay open behind the new screen.
struct CMainScene::SMenuScreen
{
    EMainSceneWidget screen;
    void (CBottomPanelWidget::*highlight)(bool animated);
    EMainSceneWidget others[3];
};

const CMainScene::SMenuScreen CMainScene::_equipmentScreen = {
    MSW_EQUIPMENT, &CBottomPanelWidget::HighlightEquipment, {MSW_ACHIEVEMENTS, MSW_VALUABLES, MSW_SKILLS}};
const CMainScene::SMenuScreen CMainScene::_valuablesScreen = {
    MSW_VALUABLES, &CBottomPanelWidget::HighlightValuables, {MSW_ACHIEVEMENTS, MSW_EQUIPMENT, MSW_SKILLS}};
const CMainScene::SMenuScreen CMainScene::_skillsScreen = {
    MSW_SKILLS, &CBottomPanelWidget::HighlightSkills, {MSW_ACHIEVEMENTS, MSW_VALUABLES, MSW_EQUIPMENT}};
const CMainScene::SMenuScreen CMainScene::_achievementsScreen = {
    MSW_ACHIEVEMENTS, &CBottomPanelWidget::HighlightAchievements, {MSW_SKILLS, MSW_VALUABLES, MSW_EQUIPMENT}};

// ---- Creation ----------------------------------------------------------------------------------

CMainScene* CMainScene::createScene()
{
    // Null comes back both when memory runs out and when init() fails. In the second case the
    // half-built scene is deleted at once, so the destructor has to cope with members that were
    // never filled.
    CMainScene* scene = new (std::nothrow) CMainScene();
    if (scene == nullptr)
        return nullptr;
    if (!scene->init())
    {
        delete scene;
        return nullptr;
    }
    // The caller gets no reference of its own: it must run or retain the scene before the
    // autorelease pool is next drained.
    scene->autorelease();
    return scene;
}

// The empty initialiser of _widgets sets every slot to null. The null tests throughout the scene
// and the deletes in the destructor rely on it.
CMainScene::CMainScene()
    : _gameManager(nullptr)
    , _guiEventDispatcher(nullptr)
    , _applicationConfig(nullptr)
    , _shaderSystem(nullptr)
    , _transitionTime(0.0f)
    , _player(nullptr)
    , _plot(nullptr)
    , _menuOpen(false)
    , _rightPanelUnlocked(true)
    , _uiBlocked(false)
    , _rootNode(nullptr)
    , _backgroundImage(nullptr)
    , _nextBackground(nullptr)
    , _uiBlock(nullptr)
    , _sceneTimeline(nullptr)
    , _widgets()
    , _achievementsManager(nullptr)
    , _charactersManager(nullptr)
    , _itemsManager(nullptr)
{
}

CMainScene::~CMainScene()
{
    // Null when init() stopped before making it, which delete accepts.
    delete _guiEventDispatcher;
    // The input listeners hang on the dispatcher, not on this node, so the node's own clean-up
    // does not reach them; nothing may call into a scene that is gone.
    for (cocos2d::EventListener* listener : _listeners)
        getEventDispatcher()->removeEventListener(listener);
    // The layout nodes are released only after this body, so the widgets go while theirs still
    // exist. A widget that keeps another (the combat screen its log frame and character slots,
    // the bubble its arrows) comes earlier in the table, so it goes first. A destructor frees only
    // what its widget owns; callbacks on another widget's events are that event's to free.
    for (CWidget* widget : _widgets)
        delete widget;
    // Balances the retain in InitTimeline().
    if (_sceneTimeline)
        _sceneTimeline->release();
}

bool CMainScene::init()
{
    if (!Scene::init())
        return false;
    CAudioSystem::GetInstance(false);
    // The node is static in the audio system and retained once, so it outlives this scene, and a
    // second scene finds it in place instead of making another.
    if (CAudioSystem::_audioEntity == nullptr)
    {
        CAudioSystem::_audioEntity = Node::create();
        CAudioSystem::_audioEntity->retain();
    }
    _guiEventDispatcher = new CGUIEventDispatcher();
    // The handlers ask the scene for a widget at each event, so the dispatcher can be given the
    // scene before any widget exists.
    _guiEventDispatcher->InitMainScene(this);
    _applicationConfig = CApplicationConfig::GetInstance();
    _shaderSystem = CShaderSystem::GetInstance();
    _transitionTime = 0.0f;

    _rootNode = cocos2d::CSLoader::createNode(SCENE_FILE);
    if (_rootNode == nullptr)
    {
        // Without its layout the scene has nothing to bind its widgets to.
        std::printf("Layout error: the scene layout \"%s\" cannot be loaded\n", SCENE_FILE);
        // createScene() deletes the scene on this result, so nothing needs undoing here.
        return false;
    }
    _rootNode->setName("MainScene");
    // From here the scene owns the layout tree, which the widgets bind to and which must last
    // until they are deleted.
    addChild(_rootNode);
    // Needs _rootNode, on which the timeline is run.
    InitTimeline();

    // A node that is missing or of another class gives null from the cast, and the code that uses
    // these three members tests for it.
    _backgroundImage = dynamic_cast<cocos2d::ui::ImageView*>(GetChildByName("BackgroundImage"));
    _nextBackground = dynamic_cast<cocos2d::ui::ImageView*>(GetChildByName("NextBackground"));
    _uiBlock = dynamic_cast<cocos2d::ui::Widget*>(GetChildByName("UIBlock"));
    if (_uiBlock)
        _uiBlock->addTouchEventListener([this](cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type) {
            OnTouchBlocked(sender, type);
        });

    // This order matters: ConnectBottomPanel() finds the buttons through the bottom panel, which
    // CreatePanels() makes. Called earlier, it would find no panel and connect nothing.
    CreatePanels();
    ConnectBottomPanel();
    CreateScreens();
    AddInputListeners();
    return true;
}

void CMainScene::InitTimeline()
{
    _sceneTimeline = cocos2d::CSLoader::createTimeline(SCENE_FILE);
    if (_sceneTimeline == nullptr)
        return;
    // createTimeline() returns an autoreleased object and the action manager keeps it only while
    // it runs, so the scene holds a reference of its own until the destructor.
    _sceneTimeline->retain();
    // A timeline advances only as a running action. It is started once here, and play() later just
    // chooses which range of frames to run.
    _rootNode->runAction(_sceneTimeline);
    if (!_sceneTimeline->IsAnimationInfoExists(TRANSITION_ANIMATION))
        return;
    // The callback sits on the animation's last frame, so the swap of pictures falls together with
    // the end of the animation whatever its length.
    const int end = _sceneTimeline->getAnimationInfo(TRANSITION_ANIMATION).endIndex;
    _sceneTimeline->addFrameEndCallFunc(end, "TransitionEnd", [this]() { EndBackgroundTransition(); });
}

Node* CMainScene::GetChildByName(const std::string& name)
{
    // The search covers direct children only, so the node of each slot has to stand directly under
    // the layout's root.
    return _rootNode ? _rootNode->getChildByName(name) : nullptr;
}

// The cast is unchecked: T must be the class that Create() was given for this slot, or a base of
// it on the way from CWidget. An empty slot gives null.
template <class T>
T* CMainScene::Widget(EMainSceneWidget slot) const
{
    return static_cast<T*>(_widgets[slot]);
}

// Makes the widget of a slot and stores it in the table, but does not bind it to its node;
// InitWidget() does that. The two steps are separate because some widgets need something set
// between them, such as a character slot's file name. Null means that the layout has no node for
// the slot, and the caller then skips the rest of the set-up.
template <class T, class... Args>
T* CMainScene::Create(EMainSceneWidget slot, Args&&... args)
{
    // NODE_NAMES is indexed by the slot's enumerator, so its entries must stand in the order of
    // EMainSceneWidget. An entry in the wrong place would bind a widget to another one's node.
    if (GetChildByName(NODE_NAMES[slot]) == nullptr)
    {
        // A widget without its node could never be shown; the screen is left out instead.
        std::printf("Layout error: no node \"%s\" in \"%s\"\n", NODE_NAMES[slot], SCENE_FILE);
        return nullptr;
    }
    // The cast does the work of std::forward, passing each argument on as the kind of reference it
    // came in as.
    T* widget = new T(static_cast<Args&&>(args)...);
    _widgets[slot] = widget;
    return widget;
}

void CMainScene::InitWidget(EMainSceneWidget slot)
{
    // Does not test the slot, so it may be called only after Create() has succeeded for it, as the
    // calls here are.
    _widgets[slot]->Init(GetChildByName(NODE_NAMES[slot]));
}

// The panels, popups and the combat presentation, up to the character slots.
void CMainScene::CreatePanels()
{
    // Comes before the combat screen, which is handed the log frame further down.
    if (auto* logFrame = Create<CLogFrameWidget>(MSW_LOG_FRAME))
    {
        InitWidget(MSW_LOG_FRAME);
        // The log frame's two events drive the header of the exploration screen. That screen is
        // made later, which does no harm because the operations look it up when they run.
        logFrame->GetLeftExplorationEvent() += SceneCallback<&CMainScene::OnHideLogFrame>(this);
        logFrame->GetExplorationEvent() += SceneCallback<&CMainScene::OnShowLogFrameExploration>(this);
    }
    if (auto* mainMenu = Create<CMainMenuWidget>(MSW_MAIN_MENU))
    {
        InitWidget(MSW_MAIN_MENU);
        mainMenu->InitMainScene(this);
    }
    if (Create<CSkillAnimSlot>(MSW_SKILL_ANIM_SLOT))
        InitWidget(MSW_SKILL_ANIM_SLOT);
    if (auto* playerStats = Create<CStatsWidget>(MSW_PLAYER_STATS))
    {
        InitWidget(MSW_PLAYER_STATS);
        playerStats->SetOrientation(WIDGET_ORIENTATION_LEFT);
    }
    if (auto* enemyStats = Create<CStatsWidget>(MSW_ENEMY_STATS))
    {
        InitWidget(MSW_ENEMY_STATS);
        enemyStats->SetOrientation(WIDGET_ORIENTATION_RIGHT);
    }
    if (auto* encounter = Create<CEncounterWidget>(MSW_ENCOUNTER))
    {
        // The scene is set before Init(), so it is already there while Init() runs. The dialogue
        // below is treated the same way, while the exploration screen gets its scene afterwards.
        encounter->InitMainScene(this);
        InitWidget(MSW_ENCOUNTER);
        // Null when the layout has no log frame.
        encounter->InitLogFrame(GetLogFrameWidget());
        // The shown and hidden events bracket a fight: the first fades the right bar and brings on
        // the number columns, the second reverses both.
        encounter->GetShownEvent() += SceneCallback<&CMainScene::OnShowEncounterWidget>(this);
        encounter->GetHiddenEvent() += SceneCallback<&CMainScene::OnHideEncounterWidget>(this);
        // Membership is permanent. OnMouseScrolled() asks each screen whether it is active, so
        // closed screens need not be taken out.
        _scrollingScreens.push_back(encounter);
    }
    if (auto* exploration = Create<CExplorationWidget>(MSW_EXPLORATION))
    {
        InitWidget(MSW_EXPLORATION);
        exploration->InitMainScene(this);
    }
    if (Create<CExplorationWidgetSingle>(MSW_EXPLORATION_SINGLE))
        InitWidget(MSW_EXPLORATION_SINGLE);
    if (Create<CAchievementPopupWidget>(MSW_ACHIEVEMENT_POPUP))
        InitWidget(MSW_ACHIEVEMENT_POPUP);
    if (auto* questPopup = Create<CQuestPopupWidget>(MSW_QUEST_POPUP))
    {
        InitWidget(MSW_QUEST_POPUP);
        questPopup->InitMainScene(this);
    }
    CreateOutcomePopups();
    if (auto* bottomPanel = Create<CBottomPanelWidget>(MSW_BOTTOM_PANEL))
    {
        InitWidget(MSW_BOTTOM_PANEL);
        bottomPanel->Show();
        // Sets both icons from the stored mute flags. Without these calls they would keep the
        // layout's pictures until something else refreshed them.
        RefreshMusicButton();
        RefreshSoundButton();
    }
    if (auto* dialogue = Create<CDialogueWidget>(MSW_DIALOGUE))
    {
        dialogue->InitMainScene(this);
        InitWidget(MSW_DIALOGUE);
        // The dialogue puts the player's stats away when it shows, which is why HideStats() and
        // ShowStats() leave them alone under a dialogue.
        dialogue->GetShownEvent() += SceneCallback<&CMainScene::HidePlayerStats>(this);
    }
    if (auto* currencyInput = Create<CCurrencyInputWidget>(MSW_CURRENCY_INPUT))
    {
        InitWidget(MSW_CURRENCY_INPUT);
        // The amount is taken over when the input closes, so closing is the moment to redraw what
        // shows currency.
        currencyInput->GetHiddenEvent() += SceneCallback<&CMainScene::RefreshCurrencyWidgets>(this);
    }
    if (Create<CTextPopupWidget>(MSW_TEXT_POPUP))
        InitWidget(MSW_TEXT_POPUP);
    // Both arrows are made before the bubble, because InitArrows() gets only the scene to find
    // them by. In the table the bubble comes first, so on destruction it goes before the arrows it
    // keeps.
    if (Create<CTextBubbleArrow>(MSW_FIRST_ARROW))
        InitWidget(MSW_FIRST_ARROW);
    if (Create<CTextBubbleArrow>(MSW_SECOND_ARROW))
        InitWidget(MSW_SECOND_ARROW);
    if (auto* bubble = Create<CTextBubbleWidget>(MSW_TEXT_BUBBLE))
    {
        InitWidget(MSW_TEXT_BUBBLE);
        bubble->InitArrows(this);
        bubble->InitMainScene(this);
    }
    CreateCharacterSlots();
}

// The outcome popups and the popups of a lost fight.
void CMainScene::CreateOutcomePopups()
{
    if (auto* itemOutcome = Create<CItemOutcomeResultWidget>(MSW_ITEM_OUTCOME))
    {
        InitWidget(MSW_ITEM_OUTCOME);
        itemOutcome->InitMainScene(this);
    }
    if (Create<CPlaceOutcomeResultWidget>(MSW_PLACE_OUTCOME))
        InitWidget(MSW_PLACE_OUTCOME);
    if (auto* skillOutcome = Create<CSkillOutcomeResultWidget>(MSW_SKILL_OUTCOME))
    {
        InitWidget(MSW_SKILL_OUTCOME);
        // A new skill may change the player's numbers, so the stats panel is written again as the
        // popup shows it.
        skillOutcome->GetSkillShownEvent() += SceneCallback<&CMainScene::UpdatePlayerStats>(this);
    }
    if (Create<CMultiplePlacesOutcomeWidget>(MSW_MULTIPLE_PLACES))
        InitWidget(MSW_MULTIPLE_PLACES);
    if (Create<CMultipleItemsOutcomeWidget>(MSW_MULTIPLE_ITEMS))
        InitWidget(MSW_MULTIPLE_ITEMS);
    if (Create<CDeathPopupWidget>(MSW_DEATH_POPUP))
        InitWidget(MSW_DEATH_POPUP);
    if (Create<CRestartReplayWidget>(MSW_RESTART_REPLAY))
        InitWidget(MSW_RESTART_REPLAY);
}

// The two character slots and the number columns, then the player's side and the exploration
// screen come on.
void CMainScene::CreateCharacterSlots()
{
    if (auto* playerSlot = Create<CCharacterSlot>(MSW_PLAYER_SLOT))
    {
        // Given before Init(), so the file name is set by the time the slot is bound to its node.
        playerSlot->InitFileName("Characters/SlotLeft.csb");
        InitWidget(MSW_PLAYER_SLOT);
        // The scene starts with this figure until SetPlayerCharacterYoung() is called.
        SetPlayerCharacterOld();
    }
    if (auto* enemySlot = Create<CCharacterSlot>(MSW_ENEMY_SLOT))
    {
        enemySlot->InitFileName("Characters/SlotRight.csb");
        InitWidget(MSW_ENEMY_SLOT);
    }
    // The number columns take their side in the constructor, where the stats panels above get
    // theirs from SetOrientation() after Init().
    if (Create<CStatsChangeWidget>(MSW_PLAYER_STATS_CHANGE, WIDGET_ORIENTATION_LEFT))
        InitWidget(MSW_PLAYER_STATS_CHANGE);
    if (Create<CStatsChangeWidget>(MSW_ENEMY_STATS_CHANGE, WIDGET_ORIENTATION_RIGHT))
        InitWidget(MSW_ENEMY_STATS_CHANGE);

    CEncounterWidget* encounter = GetEncounterWidget();
    // The speech widget belongs to the combat screen, which was made before the character slots
    // existed, so the slots are handed over only now. Either can be null if its node is missing.
    if (encounter && encounter->GetSpeechWidget())
        encounter->GetSpeechWidget()->InitSlots(GetPlayerSlot(), GetEnemySlot());
    // Goes through the null-tolerant ShowWidget(), so a layout without the slot or the stats still
    // comes up.
    ShowWidget(MSW_PLAYER_SLOT);
    ShowWidget(MSW_PLAYER_STATS);
    if (CExplorationWidget* exploration = GetExplorationWidget())
    {
        exploration->SetHeader(CLocalizationSystem::GetInstance()->Get("EXPLORATION_START"));
        exploration->Show();
    }
}

void CMainScene::ConnectBottomPanel()
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    if (panel == nullptr)
        return;
    // The entry's member pointer is called on the panel to get the button; a button the panel does
    // not have is passed over and the rest are still connected.
    for (const SBarButton& entry : BAR_BUTTONS)
    {
        if (CButtonWidget* button = (panel->*entry.button)())
            button->GetTouchedEvent() += entry.callback(this);
    }
}

// The menu, trading and story screens.
void CMainScene::CreateScreens()
{
    if (auto* achievements = Create<CAchievementsWidget>(MSW_ACHIEVEMENTS))
    {
        InitWidget(MSW_ACHIEVEMENTS);
        _scrollingScreens.push_back(achievements);
    }
    if (Create<CStatAdjustmentWidget>(MSW_STAT_ADJUSTMENT))
        InitWidget(MSW_STAT_ADJUSTMENT);
    if (auto* equipment = Create<CEquipmentWidget>(MSW_EQUIPMENT))
    {
        InitWidget(MSW_EQUIPMENT);
        equipment->InitMainScene(this);
        _scrollingScreens.push_back(equipment);
    }
    if (auto* valuables = Create<CValuablesWidget>(MSW_VALUABLES))
    {
        InitWidget(MSW_VALUABLES);
        _scrollingScreens.push_back(valuables);
    }
    if (auto* skills = Create<CSkillsWidget>(MSW_SKILLS))
    {
        InitWidget(MSW_SKILLS);
        _scrollingScreens.push_back(skills);
    }
    if (auto* merchant = Create<CMerchantWidget>(MSW_MERCHANT))
    {
        InitWidget(MSW_MERCHANT);
        merchant->InitTableLabels();
        // Opening a trade clears the player's side and fades the right bar, which also makes the
        // menu buttons dead; see IsMenuBarUsable(). The hidden callbacks restore both.
        merchant->GetShownEvent() += SceneCallback<&CMainScene::HideStats>(this);
        merchant->GetShownEvent() += SceneCallback<&CMainScene::FadeRightPanel>(this);
        merchant->GetHiddenEvent() += SceneCallback<&CMainScene::UnfadeRightPanel>(this);
        merchant->GetHiddenEvent() += SceneCallback<&CMainScene::UnlockRightPanel>(this);
        merchant->GetHiddenEvent() += SceneCallback<&CMainScene::ShowStats>(this);
        _scrollingScreens.push_back(merchant);
        // In both lists: the scrolling screens get the wheel, the draggable ones get every touch
        // and have their lists refreshed by the GUI dispatcher.
        _draggableItemScreens.push_back(merchant);
    }
    if (auto* crucible = Create<CCrucibleWidget>(MSW_CRUCIBLE))
    {
        InitWidget(MSW_CRUCIBLE);
        crucible->InitMainScene(this);
        ConnectCraftingScreen(crucible);
    }
    if (auto* amalgamation = Create<CAmaDeviceWidget>(MSW_AMALGAMATION))
    {
        InitWidget(MSW_AMALGAMATION);
        ConnectCraftingScreen(amalgamation);
    }
    if (Create<CItemInfoWidget>(MSW_ITEM_INFO))
        InitWidget(MSW_ITEM_INFO);
    if (auto* question = Create<CQuestionWidget>(MSW_QUESTION))
    {
        InitWidget(MSW_QUESTION);
        // Every yes given to this widget restarts the game, so it cannot be used for another
        // question while this connection stands.
        question->GetYesEvent() += SceneCallback<&CMainScene::OnRestartGameConfirmed>(this);
    }
    CreateStoryScreens();
}

// The crafting screens take the player's side away like the merchant, but give the stats back
// before the right bar.
void CMainScene::ConnectCraftingScreen(CDraggableItemScreenWidget* screen)
{
    screen->GetShownEvent() += SceneCallback<&CMainScene::HideStats>(this);
    screen->GetShownEvent() += SceneCallback<&CMainScene::FadeRightPanel>(this);
    screen->GetHiddenEvent() += SceneCallback<&CMainScene::ShowStats>(this);
    screen->GetHiddenEvent() += SceneCallback<&CMainScene::UnfadeRightPanel>(this);
    screen->GetHiddenEvent() += SceneCallback<&CMainScene::UnlockRightPanel>(this);
    // As with the merchant, the screen joins both lists, since it scrolls and takes drags.
    _scrollingScreens.push_back(screen);
    _draggableItemScreens.push_back(screen);
}

// The story screens, the dark screen, options and credits.
void CMainScene::CreateStoryScreens()
{
    if (auto* blackout = Create<CBlackoutWidget>(MSW_BLACKOUT))
    {
        InitWidget(MSW_BLACKOUT);
        blackout->InitMainScene(this);
    }
    if (auto* caption = Create<CCaptionWidget>(MSW_CAPTION))
    {
        InitWidget(MSW_CAPTION);
        caption->InitMainScene(this);
    }
    if (auto* chapter = Create<CChapterWidget>(MSW_CHAPTER))
    {
        InitWidget(MSW_CHAPTER);
        chapter->InitMainScene(this);
    }
    if (auto* story = Create<CStoryWidget>(MSW_STORY))
    {
        InitWidget(MSW_STORY);
        // While the story text is up, an event queue is locked, so the game does not run on behind
        // it; the hidden event releases it.
        story->GetShownEvent() += SceneCallback<&CMainScene::OnShowStoryWidget>(this);
        story->GetHiddenEvent() += SceneCallback<&CMainScene::OnHideStoryWidget>(this);
    }
    if (Create<CDarkScreenWidget>(MSW_DARK_SCREEN))
        InitWidget(MSW_DARK_SCREEN);
    if (auto* options = Create<COptionsWidget>(MSW_OPTIONS))
    {
        InitWidget(MSW_OPTIONS);
        options->InitMainScene(this);
    }
    if (auto* credits = Create<CCreditsWidget>(MSW_CREDITS))
    {
        InitWidget(MSW_CREDITS);
        credits->InitMainScene(this);
    }
}

void CMainScene::AddInputListeners()
{
    auto* touch = cocos2d::EventListenerTouchOneByOne::create();
    // The touch travels on to the buttons and other listeners. Swallowed here, it would leave the
    // whole interface without presses, since OnTouchBegan() claims every touch.
    touch->setSwallowTouches(false);
    touch->onTouchBegan = [this](cocos2d::Touch* t, cocos2d::Event* e) { return OnTouchBegan(t, e); };
    touch->onTouchMoved = [this](cocos2d::Touch* t, cocos2d::Event* e) { OnTouchMoved(t, e); };
    touch->onTouchEnded = [this](cocos2d::Touch* t, cocos2d::Event* e) { OnTouchEnded(t, e); };
    touch->onTouchCancelled = [this](cocos2d::Touch* t, cocos2d::Event* e) { OnTouchCancelled(t, e); };

    auto* mouse = cocos2d::EventListenerMouse::create();
    mouse->onMouseScroll = [this](cocos2d::EventMouse* e) { OnMouseScrolled(e); };

    auto* keyboard = cocos2d::EventListenerKeyboard::create();
    keyboard->onKeyPressed = [this](EventKeyboard::KeyCode k, cocos2d::Event* e) { OnKeyPressed(k, e); };
    keyboard->onKeyReleased = [this](EventKeyboard::KeyCode k, cocos2d::Event* e) { OnKeyReleased(k, e); };

    // The casts give the braced list a single element type; three different pointer types could
    // not be deduced for the loop.
    for (cocos2d::EventListener* listener : {static_cast<cocos2d::EventListener*>(touch),
                                             static_cast<cocos2d::EventListener*>(mouse),
                                             static_cast<cocos2d::EventListener*>(keyboard)})
    {
        // A negative fixed priority runs before the listeners tied to nodes, so the scene sees a
        // touch before any widget does. The event dispatcher retains the listener, which keeps the
        // pointer stored below valid until it is removed.
        getEventDispatcher()->addEventListenerWithFixedPriority(listener, -1);
        _listeners.push_back(listener);
    }
}

// ---- Injection ---------------------------------------------------------------------------------

void CMainScene::SetPlayer(CPlayer* player)
{
    // Kept for the click count, the stats refresh and the equipment check, which all accept null.
    // The widgets receive the pointer only here, so a new player object needs another call, and a
    // new widget that uses the player needs a line below.
    _player = player;
    if (auto* achievements = GetAchievementsWidget())
        achievements->SetPlayer(player);
    if (auto* amalgamation = GetAmalgamationWidget())
        amalgamation->SetPlayer(player);
    if (auto* crucible = GetCrucibleWidget())
        crucible->SetPlayer(player);
    if (auto* equipment = GetEquipmentWidget())
        equipment->SetPlayer(player);
    if (auto* valuables = GetValuablesWidget())
        valuables->SetPlayer(player);
    if (auto* skills = GetSkillsWidget())
        skills->SetPlayer(player);
    if (auto* merchant = GetMerchantWidget())
        merchant->SetPlayer(player);
    if (auto* exploration = GetExplorationWidget())
        exploration->SetPlayer(player);
    if (auto* single = GetExplorationSingleWidget())
        single->SetPlayer(player);
    if (auto* bubble = GetTextBubbleWidget())
        bubble->SetPlayer(player);
    if (auto* dialogue = GetDialogueWidget())
        dialogue->SetPlayer(player);
    if (auto* places = GetMultiplePlacesWidget())
        places->SetPlayer(player);
    // The stats panel takes the player as its owner. The enemy's panel gets none from here.
    if (auto* stats = GetPlayerStatsWidget())
        stats->SetOwner(player);
}

void CMainScene::SetPlot(CPlot* plot)
{
    // The scene itself turns to the plot only to report that the achievements screen was opened.
    _plot = plot;
    if (auto* amalgamation = GetAmalgamationWidget())
        amalgamation->SetPlot(plot);
    if (auto* crucible = GetCrucibleWidget())
        crucible->SetPlot(plot);
    if (auto* dialogue = GetDialogueWidget())
        dialogue->SetPlot(plot);
    if (auto* encounter = GetEncounterWidget())
        encounter->SetPlot(plot);
    if (auto* equipment = GetEquipmentWidget())
        equipment->SetPlot(plot);
    if (auto* exploration = GetExplorationWidget())
        exploration->SetPlot(plot);
    if (auto* mainMenu = GetMainMenuWidget())
        mainMenu->SetPlot(plot);
    if (auto* merchant = GetMerchantWidget())
        merchant->SetPlot(plot);
    if (auto* skills = GetSkillsWidget())
        skills->SetPlot(plot);
}

void CMainScene::InitAchievementsManager(CAchievementsManager* manager)
{
    // Like the other injections, this reaches the widgets present at the time and repeats nothing
    // later, so it has to follow init().
    _achievementsManager = manager;
    if (auto* achievements = GetAchievementsWidget())
        achievements->InitAchievementsManager(manager);
    if (auto* amalgamation = GetAmalgamationWidget())
        amalgamation->InitAchievementsManager(manager);
    if (auto* crucible = GetCrucibleWidget())
        crucible->InitAchievementsManager(manager);
    if (auto* equipment = GetEquipmentWidget())
        equipment->InitAchievementsManager(manager);
    if (auto* merchant = GetMerchantWidget())
        merchant->InitAchievementsManager(manager);
    if (auto* places = GetMultiplePlacesWidget())
        places->InitAchievementsManager(manager);
}

void CMainScene::InitCharactersManager(CCharactersManager* manager)
{
    // Passed to the screens that trade, craft or talk; a widget missing from the layout is passed
    // over.
    _charactersManager = manager;
    if (auto* amalgamation = GetAmalgamationWidget())
        amalgamation->InitCharactersManager(manager);
    if (auto* crucible = GetCrucibleWidget())
        crucible->InitCharactersManager(manager);
    if (auto* dialogue = GetDialogueWidget())
        dialogue->InitCharactersManager(manager);
    if (auto* merchant = GetMerchantWidget())
        merchant->InitCharactersManager(manager);
}

void CMainScene::InitItemsManager(CItemsManager* manager)
{
    _itemsManager = manager;
    if (auto* amalgamation = GetAmalgamationWidget())
        amalgamation->InitItemsManager(manager);
    if (auto* crucible = GetCrucibleWidget())
        crucible->InitItemsManager(manager);
    if (auto* merchant = GetMerchantWidget())
        merchant->InitItemsManager(manager);
    if (auto* equipment = GetEquipmentWidget())
        equipment->InitItemsManager(manager);
    if (auto* valuables = GetValuablesWidget())
        valuables->InitItemsManager(manager);
}

// Only the dialogue screen takes the merchants; the scene keeps no pointer.
void CMainScene::InitMerchantsManager(CMerchantsManager* manager)
{
    if (auto* dialogue = GetDialogueWidget())
        dialogue->InitMerchantsManager(manager);
}

void CMainScene::InitQuestsManager(CQuestsManager* manager)
{
    // As with the merchants, the scene keeps no pointer of its own; the achievements screen is the
    // sole receiver.
    if (auto* achievements = GetAchievementsWidget())
        achievements->InitQuestsManager(manager);
}

// ---- Getters -----------------------------------------------------------------------------------

#define GALDMERE_SCENE_GETTER(TYPE, NAME, SLOT) \
    TYPE* CMainScene::NAME() const { return Widget<TYPE>(SLOT); }

// A new slot needs entries that agree: its enumerator, its name at the same position in
// NODE_NAMES, a Create() call, and a getter here with the same class. Each getter may return null.
GALDMERE_SCENE_GETTER(CMainMenuWidget, GetMainMenuWidget, MSW_MAIN_MENU)
GALDMERE_SCENE_GETTER(CEncounterWidget, GetEncounterWidget, MSW_ENCOUNTER)
GALDMERE_SCENE_GETTER(CExplorationWidget, GetExplorationWidget, MSW_EXPLORATION)
GALDMERE_SCENE_GETTER(CExplorationWidgetSingle, GetExplorationSingleWidget, MSW_EXPLORATION_SINGLE)
GALDMERE_SCENE_GETTER(CStatsWidget, GetPlayerStatsWidget, MSW_PLAYER_STATS)
GALDMERE_SCENE_GETTER(CStatsWidget, GetEnemyStatsWidget, MSW_ENEMY_STATS)
GALDMERE_SCENE_GETTER(CRestartReplayWidget, GetRestartReplayWidget, MSW_RESTART_REPLAY)
GALDMERE_SCENE_GETTER(CBottomPanelWidget, GetBottomPanelWidget, MSW_BOTTOM_PANEL)
GALDMERE_SCENE_GETTER(CEquipmentWidget, GetEquipmentWidget, MSW_EQUIPMENT)
GALDMERE_SCENE_GETTER(CValuablesWidget, GetValuablesWidget, MSW_VALUABLES)
GALDMERE_SCENE_GETTER(CSkillsWidget, GetSkillsWidget, MSW_SKILLS)
GALDMERE_SCENE_GETTER(CStatAdjustmentWidget, GetStatAdjustmentWidget, MSW_STAT_ADJUSTMENT)
GALDMERE_SCENE_GETTER(CDialogueWidget, GetDialogueWidget, MSW_DIALOGUE)
GALDMERE_SCENE_GETTER(CCurrencyInputWidget, GetCurrencyInputWidget, MSW_CURRENCY_INPUT)
GALDMERE_SCENE_GETTER(CTextPopupWidget, GetTextPopupWidget, MSW_TEXT_POPUP)
GALDMERE_SCENE_GETTER(CTextBubbleWidget, GetTextBubbleWidget, MSW_TEXT_BUBBLE)
GALDMERE_SCENE_GETTER(CTextBubbleArrow, GetFirstArrowWidget, MSW_FIRST_ARROW)
GALDMERE_SCENE_GETTER(CTextBubbleArrow, GetSecondArrowWidget, MSW_SECOND_ARROW)
GALDMERE_SCENE_GETTER(CMerchantWidget, GetMerchantWidget, MSW_MERCHANT)
GALDMERE_SCENE_GETTER(CLogFrameWidget, GetLogFrameWidget, MSW_LOG_FRAME)
GALDMERE_SCENE_GETTER(CBlackoutWidget, GetBlackoutWidget, MSW_BLACKOUT)
GALDMERE_SCENE_GETTER(CCaptionWidget, GetCaptionWidget, MSW_CAPTION)
GALDMERE_SCENE_GETTER(CChapterWidget, GetChapterWidget, MSW_CHAPTER)
GALDMERE_SCENE_GETTER(CStoryWidget, GetStoryWidget, MSW_STORY)
GALDMERE_SCENE_GETTER(CDarkScreenWidget, GetDarkScreenWidget, MSW_DARK_SCREEN)
GALDMERE_SCENE_GETTER(CCrucibleWidget, GetCrucibleWidget, MSW_CRUCIBLE)
GALDMERE_SCENE_GETTER(CAmaDeviceWidget, GetAmalgamationWidget, MSW_AMALGAMATION)
GALDMERE_SCENE_GETTER(CItemInfoWidget, GetItemInfoWidget, MSW_ITEM_INFO)
GALDMERE_SCENE_GETTER(CQuestionWidget, GetQuestionWidget, MSW_QUESTION)
GALDMERE_SCENE_GETTER(COptionsWidget, GetOptionsWidget, MSW_OPTIONS)
GALDMERE_SCENE_GETTER(CCreditsWidget, GetCreditsWidget, MSW_CREDITS)
GALDMERE_SCENE_GETTER(CAchievementsWidget, GetAchievementsWidget, MSW_ACHIEVEMENTS)
GALDMERE_SCENE_GETTER(CAchievementPopupWidget, GetAchievementPopupWidget, MSW_ACHIEVEMENT_POPUP)
GALDMERE_SCENE_GETTER(CQuestPopupWidget, GetQuestPopupWidget, MSW_QUEST_POPUP)
GALDMERE_SCENE_GETTER(CItemOutcomeResultWidget, GetItemOutcomeResultWidget, MSW_ITEM_OUTCOME)
GALDMERE_SCENE_GETTER(CPlaceOutcomeResultWidget, GetPlaceOutcomeResultWidget, MSW_PLACE_OUTCOME)
GALDMERE_SCENE_GETTER(CSkillOutcomeResultWidget, GetSkillOutcomeResultWidget, MSW_SKILL_OUTCOME)
GALDMERE_SCENE_GETTER(CMultiplePlacesOutcomeWidget, GetMultiplePlacesWidget, MSW_MULTIPLE_PLACES)
GALDMERE_SCENE_GETTER(CMultipleItemsOutcomeWidget, GetMultipleItemsWidget, MSW_MULTIPLE_ITEMS)
GALDMERE_SCENE_GETTER(CDeathPopupWidget, GetDeathPopupWidget, MSW_DEATH_POPUP)
GALDMERE_SCENE_GETTER(CSkillAnimSlot, GetSkillAnimSlot, MSW_SKILL_ANIM_SLOT)
GALDMERE_SCENE_GETTER(CCharacterSlot, GetPlayerSlot, MSW_PLAYER_SLOT)
GALDMERE_SCENE_GETTER(CCharacterSlot, GetEnemySlot, MSW_ENEMY_SLOT)
GALDMERE_SCENE_GETTER(CStatsChangeWidget, GetPlayerStatsChangeWidget, MSW_PLAYER_STATS_CHANGE)
GALDMERE_SCENE_GETTER(CStatsChangeWidget, GetEnemyStatsChangeWidget, MSW_ENEMY_STATS_CHANGE)

#undef GALDMERE_SCENE_GETTER

// ---- State queries and scene-wide operations ---------------------------------------------------

bool CMainScene::IsWidgetVisible(EMainSceneWidget slot) const
{
    return _widgets[slot] != nullptr && _widgets[slot]->IsVisible();
}

void CMainScene::ShowWidget(EMainSceneWidget slot)
{
    if (_widgets[slot])
        _widgets[slot]->Show();
}

void CMainScene::HideWidget(EMainSceneWidget slot)
{
    if (_widgets[slot])
        _widgets[slot]->Hide();
}

bool CMainScene::IsDialogueActive() const
{
    // Counts from the first moment of the show, and a dialogue on its way out is no longer active.
    return IsState(_widgets[MSW_DIALOGUE], CWidget::STATE_SHOWING) ||
           IsState(_widgets[MSW_DIALOGUE], CWidget::STATE_SHOWN);
}

bool CMainScene::IsPanelsHidden() const
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    // Without a panel the answer is false, so a true result also tells the caller that a panel
    // exists.
    return panel != nullptr && panel->IsPanelsHidden();
}

void CMainScene::SetPlayerCharacterYoung()
{
    if (CCharacterSlot* slot = GetPlayerSlot())
        slot->Set("PlayerCharacter", "PlayerTutorialNode", true);
}

void CMainScene::SetPlayerCharacterOld()
{
    if (CCharacterSlot* slot = GetPlayerSlot())
        slot->Set("PlayerCharacter", "PlayerNode", true);
}

void CMainScene::HideAllInterface()
{
    for (EMainSceneWidget slot : HIDE_ALL_BEFORE_PANELS)
        HideWidget(slot);
    // The bars have a method of their own for this, which is why they are not in either list.
    if (CBottomPanelWidget* panel = GetBottomPanelWidget())
        panel->ForceHidePanels();
    for (EMainSceneWidget slot : HIDE_ALL_AFTER_PANELS)
        HideWidget(slot);
}

void CMainScene::Reset()
{
    if (IsWidgetVisible(MSW_TEXT_BUBBLE))
        HideWidget(MSW_TEXT_BUBBLE);
    // Runs whether or not a menu screen is open, so the arrow button and the highlight are back in
    // their closed state after a reset.
    CloseMenu();
    for (EMainSceneWidget slot : RESET_HIDDEN)
    {
        // A closed screen is not told to hide, so a reset gives it no cause to run its hidden
        // callbacks, ShowStats() among them.
        if (IsWidgetVisible(slot))
            HideWidget(slot);
    }
}

void CMainScene::UpdatePlayerStats()
{
    // The player writes its own figures to the panel; before SetPlayer() there is nothing to show.
    if (_player)
        _player->UpdateStatsWidget();
}

void CMainScene::HidePlayerStats()
{
    CWidget* stats = _widgets[MSW_PLAYER_STATS];
    if (stats == nullptr)
        return;
    // A hide asked for halfway through the show starts from the shown state.
    if (stats->GetState() == CWidget::STATE_SHOWING)
        stats->ForceShow();
    // A widget that is still showing ignores Hide(), so without the ForceShow() above the stats
    // would finish coming in and stay.
    stats->Hide();
}

// There are three cases. Without a dialogue, the player's slot and stats both hide. Under a
// dialogue with the stats still coming in, the stats are forced away and the slot stays for the
// conversation. Under a dialogue with the stats already hidden or hiding, nothing is done.
void CMainScene::HideStats()
{
    const bool dialogue = IsWidgetVisible(MSW_DIALOGUE);
    if (!dialogue)
    {
        HideWidget(MSW_PLAYER_SLOT);
        HideWidget(MSW_PLAYER_STATS);
    }
    // The dialogue hides the stats itself when it shows; stats still coming in must not stay.
    if (dialogue && IsState(_widgets[MSW_PLAYER_STATS], CWidget::STATE_SHOWING))
        _widgets[MSW_PLAYER_STATS]->ForceHide();
}

void CMainScene::ShowStats()
{
    // Under a dialogue nothing was taken away but stats that belong hidden there, so closing a
    // merchant or crafting screen opened from a conversation must not bring them back.
    if (IsWidgetVisible(MSW_DIALOGUE))
        return;
    ShowWidget(MSW_PLAYER_SLOT);
    ShowWidget(MSW_PLAYER_STATS);
}

void CMainScene::OnShowEncounterWidget()
{
    // Besides its look, the faded bar makes IsMenuBarUsable() false, so no menu screen can be
    // opened during a fight.
    FadeRightPanel();
    ShowWidget(MSW_PLAYER_STATS_CHANGE);
    ShowWidget(MSW_ENEMY_STATS_CHANGE);
}

void CMainScene::OnHideEncounterWidget()
{
    // The fight's pictures nothing shows any more go with it.
    cocos2d::Director::getInstance()->getTextureCache()->removeUnusedTextures();
    // Gives the menu buttons back, as the fade took them when the fight began.
    UnfadeRightPanel();
    HideWidget(MSW_PLAYER_STATS_CHANGE);
    HideWidget(MSW_ENEMY_STATS_CHANGE);
}

// The exploration screen's header follows the log frame's exploration layout.
void CMainScene::OnShowLogFrameExploration()
{
    CExplorationWidget* exploration = GetExplorationWidget();
    // Both the screen and its header can be missing, so each is tested.
    if (exploration && exploration->GetHeader())
        exploration->GetHeader()->Show();
}

void CMainScene::OnHideLogFrame()
{
    CExplorationWidget* exploration = GetExplorationWidget();
    if (exploration && exploration->GetHeader())
        exploration->GetHeader()->Hide();
}

// Locks the queue that drives what lies under the story text: the dialogue's while a dialogue is
// visible, the game's otherwise.
void CMainScene::OnShowStoryWidget()
{
    (IsWidgetVisible(MSW_DIALOGUE) ? DialogueQueue() : GameQueue())->Lock();
}

void CMainScene::OnHideStoryWidget()
{
    // Chosen again: the dialogue may have ended while the story text stood.
    (IsWidgetVisible(MSW_DIALOGUE) ? DialogueQueue() : GameQueue())->Unlock();
}

// The currency input wrote the crucible's coins; the device and the player's purse show the change.
void CMainScene::RefreshCurrencyWidgets()
{
    CCrucibleWidget* crucible = GetCrucibleWidget();
    if (crucible == nullptr)
        return;
    CCrucibleDeviceWidget* device = crucible->GetDeviceWidget();
    // The device and the purse are tested apart, because the crucible screen can be open while its
    // device is not.
    if (device && device->IsVisible())
        device->RefreshCurrency(crucible->GetCrucible());
    if (crucible->IsVisible())
        crucible->RefreshPlayerCurrency();
}

// ---- Input -------------------------------------------------------------------------------------

bool CMainScene::OnTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event)
{
    // A press is handled first as a move to its own place, so the screens and _touchPosition know
    // where the finger is before any drag starts.
    OnTouchMoved(touch, event);
    // Needed: cocos2d sends the moved, ended and cancelled calls only for a touch that the
    // listener claimed here.
    return true;
}

void CMainScene::OnTouchMoved(cocos2d::Touch* touch, cocos2d::Event*)
{
    // Remembered for OnTouchCancelled(), which uses the last place known.
    _touchPosition = touch->getLocation();
    // At most one of the two gets the touch, with the equipment screen first when both are
    // visible.
    if (CEquipmentWidget* equipment = GetEquipmentWidget(); equipment && equipment->IsVisible())
        equipment->OnTouchMoved(_touchPosition);
    else if (CSkillsWidget* skills = GetSkillsWidget(); skills && skills->IsVisible())
        skills->OnTouchMoved(_touchPosition);
    // The drag screens each know whether a drag of theirs is running, visible or not.
    for (CDraggableItemScreenWidget* screen : _draggableItemScreens)
        screen->OnTouchMoved(_touchPosition);
}

void CMainScene::OnTouchEnded(cocos2d::Touch* touch, cocos2d::Event*)
{
    // Each finished touch counts as one click wherever it lands, including on a blocked interface;
    // a cancelled touch is not counted.
    if (_player)
        _player->SetClickCount(_player->GetClickCount() + 1);
    _touchPosition = touch->getLocation();
    if (CEquipmentWidget* equipment = GetEquipmentWidget(); equipment && equipment->IsVisible())
        equipment->OnTouchEnded(_touchPosition);
    else if (CSkillsWidget* skills = GetSkillsWidget(); skills && skills->IsVisible())
        skills->OnTouchEnded(_touchPosition);
    // Sent to every drag screen, so that a drag still running on a screen that has meanwhile gone
    // is ended as well.
    for (CDraggableItemScreenWidget* screen : _draggableItemScreens)
        screen->OnTouchEnded(_touchPosition);
}

void CMainScene::OnTouchCancelled(cocos2d::Touch*, cocos2d::Event*)
{
    // A cancelled touch has no trustworthy location of its own: the last one stands.
    if (CEquipmentWidget* equipment = GetEquipmentWidget(); equipment && equipment->IsVisible())
        equipment->OnTouchCancelled(_touchPosition);
    else if (CSkillsWidget* skills = GetSkillsWidget(); skills && skills->IsVisible())
        skills->OnTouchCancelled(_touchPosition);
    for (CDraggableItemScreenWidget* screen : _draggableItemScreens)
        screen->OnTouchCancelled(_touchPosition);
}

void CMainScene::OnMouseScrolled(cocos2d::EventMouse* event)
{
    // A positive amount is the wheel turned towards the player, which moves the lists down.
    bool down = event->getScrollY() > 0.0f;
    // The option swaps the two directions. A scroll of 1.0 gives SCROLL_DOWN normally and
    // SCROLL_UP with the mouse inverted.
    if (CApplicationConfig::IsMouseInverted())
        down = !down;
    const EScrollDirection direction = down ? SCROLL_DOWN : SCROLL_UP;
    for (IScrollingScreen* screen : _scrollingScreens)
    {
        // Every active screen gets the turn; the loop does not stop at the first.
        if (screen->IsActive())
            screen->OnMouseScrolled(direction);
    }
}

void CMainScene::OnKeyPressed(EventKeyboard::KeyCode keyCode, cocos2d::Event*)
{
    if (keyCode == EventKeyboard::KeyCode::KEY_PRINT)
        SaveScreenshot();
}

void CMainScene::OnKeyReleased(EventKeyboard::KeyCode, cocos2d::Event*) {}

// ---- Menu bar ----------------------------------------------------------------------------------

bool CMainScene::IsMenuBarUsable() const
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    // Guards the buttons of the four menu tabs. It fails without a panel, while the bars take no
    // touch, while the right bar is faded (a fight, a trade, crafting), and while a tab is moving.
    // The X button checks only the last of these, so an open menu can still be closed under a
    // faded bar.
    return panel != nullptr && panel->IsPanelsTouchable() && !panel->IsRightPanelFaded() && !IsMenuScreenMoving();
}

// A screen that is still coming in or going out ignores a hide or a show, so a press in that time
// would leave a screen open behind the arrow, or two screens open at once.
bool CMainScene::IsMenuScreenMoving() const
{
    // These are the same four tabs that the SMenuScreen entries name; a new tab has to be added
    // here too.
    for (EMainSceneWidget slot : {MSW_EQUIPMENT, MSW_ACHIEVEMENTS, MSW_SKILLS, MSW_VALUABLES})
    {
        // A tab missing from the layout counts as hidden, so it never blocks the buttons.
        const int state = _widgets[slot] != nullptr ? _widgets[slot]->GetState() : CWidget::STATE_HIDDEN;
        if (state == CWidget::STATE_SHOWING || state == CWidget::STATE_HIDING)
            return true;
    }
    return false;
}

// False, after the warning, while the skills screen is open without all its combat slots filled.
bool CMainScene::CheckSkillsHideable()
{
    // Because a failed check also shows the warning, callers put it last in their conditions: a
    // press that is refused for another reason then brings up no warning.
    CSkillsWidget* skills = GetSkillsWidget();
    if (skills && skills->IsVisible() && !skills->IsHideable())
    {
        ShowSkillSlotWarning();
        return false;
    }
    return true;
}

bool CMainScene::IsEquipmentValid() const
{
    // With no player set there is nothing to object to, so the menu stays usable.
    return _player == nullptr || _player->IsEquipmentValid();
}

// Callers make sure beforehand that no tab is still moving, since a moving one would ignore the
// Show() or Hide() here.
void CMainScene::OpenMenuScreen(const SMenuScreen& screen)
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    // Swaps the arrow for the X, which closes the menu.
    SetArrow(false);
    if (panel && panel->GetHighlight())
        panel->GetHighlight()->Show();
    // Glide from the open screen's button; appear in place when the menu was closed.
    if (panel)
        (panel->*screen.highlight)(_menuOpen);
    // "others" never holds the screen just shown, so the loop below cannot close it again.
    ShowWidget(screen.screen);
    for (EMainSceneWidget other : screen.others)
        HideWidget(other);
    // Set last, because the highlight call above needs the earlier value. On a first press it is
    // false and the highlight appears in place; on the next tab it is true and the highlight
    // glides over.
    _menuOpen = true;
}

void CMainScene::OpenEquipmentAndWarn()
{
    // When the screen is already open, only the warning is given, with no second opening.
    if (!IsWidgetVisible(MSW_EQUIPMENT))
        OpenMenuScreen(_equipmentScreen);
    // Asked for after the opening: PlaceFor() counts a screen that is coming in, so the warning
    // finds its place on the equipment screen.
    ShowEquipmentWarning();
}

void CMainScene::OnMenuScreenButton(const SMenuScreen& screen)
{
    // Nothing happens on a press the bar cannot take, and the skills screen cannot be left with an
    // empty combat slot.
    if (!IsMenuBarUsable() || !CheckSkillsHideable())
        return;
    // Tested before the toggle, so with invalid equipment any of these three buttons leads to the
    // equipment screen, even a press meant to close the menu. With valid equipment a tab's button
    // closes its own screen when that is open, and otherwise switches to it.
    if (!IsEquipmentValid())
        OpenEquipmentAndWarn();
    else if (IsWidgetVisible(screen.screen))
        CloseMenu();
    else
        OpenMenuScreen(screen);
}

void CMainScene::OnValuablesButtonTouched()
{
    OnMenuScreenButton(_valuablesScreen);
}

void CMainScene::OnSkillsButtonTouched()
{
    OnMenuScreenButton(_skillsScreen);
}

void CMainScene::OnAchievementsButtonTouched()
{
    OnMenuScreenButton(_achievementsScreen);
    // Asked after the press is dealt with, since that may have been refused or have led to the
    // equipment screen instead.
    if (_plot != nullptr && IsWidgetVisible(MSW_ACHIEVEMENTS))
        _plot->OnAchievementsScreenOpened();
}

void CMainScene::OnEquipmentButtonTouched()
{
    if (!IsMenuBarUsable() || !CheckSkillsHideable())
        return;
    // Opening needs no check of the equipment, because this is the screen where an invalid set is
    // put right. This is why the button does not use OnMenuScreenButton(). The check comes on the
    // second press, which closes the menu only if the set is valid.
    if (!IsWidgetVisible(MSW_EQUIPMENT))
        OpenMenuScreen(_equipmentScreen);
    else if (IsEquipmentValid())
        CloseMenu();
    else
        ShowEquipmentWarning();
}

void CMainScene::OnXButtonTouched()
{
    // The usual bar conditions are left out on purpose of closing: only a moving tab or an
    // unfinished skills screen holds the X back.
    if (IsMenuScreenMoving() || !CheckSkillsHideable())
        return;
    if (IsEquipmentValid())
        CloseMenu();
    else
        OpenEquipmentAndWarn();
}

void CMainScene::OnArrowButtonTouched()
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    if (panel == nullptr || !panel->IsPanelsTouchable())
        return;
    // The panel's own state decides the direction, so the arrow needs no flag here. The false
    // tells the bars not to lock the game queue, as the player and not a game event moves them.
    if (panel->IsPanelsHidden())
        ShowBottomPanels(false);
    else
        HideBottomPanels(false);
}

void CMainScene::OnHomeButtonTouched()
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    CMainMenuWidget* mainMenu = GetMainMenuWidget();
    if (panel == nullptr || !panel->IsPanelsTouchable() || mainMenu == nullptr)
        return;
    // Set before Show(), so the menu already knows that it was opened from a running game when it
    // comes up.
    mainMenu->_inGame = true;
    mainMenu->Show();
}

void CMainScene::OnSoundButtonTouched()
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    if (panel == nullptr || !panel->IsPanelsTouchable())
        return;
    // The configuration holds the one true state: the flag is flipped and saved there, and the
    // icon is then read back from it. Refreshing before the change would leave the old picture.
    CApplicationConfig::SetSoundMuted(!CApplicationConfig::IsSoundMuted());
    CApplicationConfig::SaveAudioConfig();
    RefreshSoundButton();
}

void CMainScene::OnMusicButtonTouched()
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    if (panel == nullptr || !panel->IsPanelsTouchable())
        return;
    // The same three steps as for the sound, with a flag of its own, so either can be muted
    // without the other.
    CApplicationConfig::SetMusicMuted(!CApplicationConfig::IsMusicMuted());
    CApplicationConfig::SaveAudioConfig();
    RefreshMusicButton();
}

void CMainScene::RefreshToggleButton(CButtonWidget* button, bool muted, const char* mutedPicture,
                                     const char* picture)
{
    // The button's icon shows whether its sound is on; its background stays the plain face.
    Node* icon = button ? button->GetIcon() : nullptr;
    // The icon may be a sprite or an image view, which take a picture by different calls. With no
    // button or no icon both casts give null and nothing is changed.
    const char* file = muted ? mutedPicture : picture;
    if (auto* sprite = dynamic_cast<cocos2d::Sprite*>(icon))
        sprite->setTexture(file);
    else if (auto* image = dynamic_cast<cocos2d::ui::ImageView*>(icon))
        image->loadTexture(file);
}

void CMainScene::RefreshSoundButton()
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    RefreshToggleButton(panel ? panel->GetSoundButton() : nullptr, CApplicationConfig::IsSoundMuted(),
                        "Gfx/Icons/sound_disabled.png", "Gfx/Icons/sound.png");
}

void CMainScene::RefreshMusicButton()
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    RefreshToggleButton(panel ? panel->GetMusicButton() : nullptr, CApplicationConfig::IsMusicMuted(),
                        "Gfx/Icons/music_disabled.png", "Gfx/Icons/music.png");
}

void CMainScene::CloseMenu()
{
    // All four tabs are hidden without asking which one is open, so the method also serves
    // Reset().
    HideWidget(MSW_EQUIPMENT);
    HideWidget(MSW_ACHIEVEMENTS);
    HideWidget(MSW_SKILLS);
    HideWidget(MSW_VALUABLES);
    SetArrow(true);
    // With this cleared, the next opening places the highlight at once rather than letting it
    // glide from a button that is no longer lit.
    _menuOpen = false;
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    if (panel && panel->GetHighlight())
        panel->GetHighlight()->Hide();
}

void CMainScene::SetArrow(bool arrow)
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    if (panel == nullptr)
        return;
    // For SetArrow(false), when a tab opens, "shown" is the X and "hidden" the arrow; for true it
    // is the other way round. Either button may be missing without stopping the other.
    CButtonWidget* shown = arrow ? panel->GetArrowButton() : panel->GetXButton();
    CButtonWidget* hidden = arrow ? panel->GetXButton() : panel->GetArrowButton();
    if (shown)
        shown->Show();
    if (hidden)
        hidden->Hide();
}

// PlaceFor() passes these words to leavesRoomFor(), so they must match the words the nodes are
// marked with. Changing one here alone would leave its overlay without a place.
const char* OverlayWord(EOverlay overlay)
{
    switch (overlay)
    {
    case EOverlay::NOTICE:
        return "notice";
    case EOverlay::LESSON:
        return "lesson";
    case EOverlay::STORY_LINE:
        return "story";
    case EOverlay::WARNING:
        return "warning";
    }
    // Reached only by a value that no case names.
    return "";
}

// Finds the free area that the front-most screen leaves for this kind of overlay, in scene
// coordinates. When it returns false, "room" is untouched. Because it reads the tree as it stands,
// a screen has to be shown before it is asked about.
bool CMainScene::PlaceFor(EOverlay overlay, cocos2d::Rect& room) const
{
    // A screen on its way out is not what the overlay will stand over; one on its way in (still
    // telling the story it opens) is.
    std::map<const Node*, const CWidget*> screens;
    // Collects the root nodes of the screens that count, so that a marked node can be traced to
    // its screen by walking up its parents.
    for (CWidget* widget : _widgets)
        if (widget != nullptr && widget->GetRootNode() != nullptr && widget->GetState() != CWidget::STATE_HIDING)
            screens.emplace(widget->GetRootNode(), widget);
    const std::string word = OverlayWord(overlay);
    // The const_cast is there because the tree walk is not a const method; the callback itself
    // only reads nodes.
    bool found = false;
    // In drawing order: the last room found is the front-most screen's.
    const_cast<CMainScene*>(this)->visitVisibleInDrawOrder([&](Node* node) {
        if (!node->leavesRoomFor(word))
            return;
        // The walk starts at the node itself, so a screen's root may carry the mark too.
        const Node* above = node;
        while (above != nullptr && screens.count(above) == 0)
            above = above->getParent();
        // The top was reached without meeting a listed root: the node belongs to a screen that is
        // hiding or to no screen at all.
        if (above == nullptr)
            return;
        const cocos2d::Size size = node->getContentSize();
        // The node's own box starts at (0, 0), and the transform applies its position and scale
        // and those of its parents. A box of 400 by 200 at scale 0.5 with its corner at (100, 50)
        // becomes a rectangle at (100, 50) of 200 by 100.
        room = node->getNodeToWorldTransform().apply(cocos2d::Rect(0.0f, 0.0f, size.width, size.height));
        // The walk goes on after a hit, and a later one overwrites the room.
        found = true;
    });
    return found;
}

void CMainScene::BubblePlaceFor(EOverlay overlay, Vec2& place, float& lineWidth) const
{
    // "place" and "lineWidth" come in holding the caller's defaults. They are replaced together or
    // not at all, so a width is never used with a place it was not measured for.
    cocos2d::Rect room;
    if (!PlaceFor(overlay, room))
        return;
    // The overlay is centred in the room and may be as wide as it. A room at (100, 50) of 200 by
    // 100 gives the place (200, 100) and a line width of 200.
    place = Vec2(room.getMidX(), room.getMidY());
    lineWidth = room.size.width;
}

void CMainScene::ShowWarning(const char* key, const Vec2& position, float lineWidth)
{
    CTextBubbleWidget* bubble = GetTextBubbleWidget();
    if (bubble == nullptr)
        return;
    // The true makes the bubble modal. With no arrows the two targets have no use, so the position
    // is passed for them as well.
    bubble->Show(CLocalizationSystem::GetInstance()->Get(key), position, true, ARROW_NONE, position, ARROW_NONE,
                 position, lineWidth);
}

void CMainScene::ShowSkillSlotWarning()
{
    ShowWarningInRoom("COMBAT_SKILL_WARNING");
}

void CMainScene::ShowLockedSkillWarning(const Vec2& position)
{
    // The caller gives the place, and no free room is looked for, unlike in the other two
    // warnings.
    ShowWarning("COMBAT_SKILL_LOCKED_WARNING", position, LOCKED_SKILL_LINE_WIDTH);
}

void CMainScene::ShowEquipmentWarning()
{
    // Over the equipment screen, in its free place: in the middle it lay over the item's description.
    ShowWarningInRoom("EQUIPMENT_INVALID_WARNING");
}

void CMainScene::ShowWarningInRoom(const char* key)
{
    // The default position and a width of 700 hold only if no screen leaves room for a warning;
    // otherwise BubblePlaceFor() overwrites both.
    Vec2 place = GetDefaultScreenPosition();
    float lineWidth = LOCKED_SKILL_LINE_WIDTH;
    BubblePlaceFor(EOverlay::WARNING, place, lineWidth);
    ShowWarning(key, place, lineWidth);
}

void CMainScene::OnRestartGameConfirmed()
{
    // Comes first, so that Restart() begins with the stored progress already cleared.
    CApplicationConfig::ResetGameProgress();
    if (_gameManager)
        _gameManager->Restart();
    if (CMainMenuWidget* mainMenu = GetMainMenuWidget())
    {
        mainMenu->SetRestart();
        mainMenu->SetPlay();
    }
}

// ---- Bottom bars -------------------------------------------------------------------------------

void CMainScene::ShowBottomPanels(bool lockGameQueue)
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    if (panel == nullptr)
        return;
    // While the right bar is still locked, only the other one may come on. HideBottomPanels()
    // makes the same choice.
    if (_rightPanelUnlocked)
        panel->ShowBothBars(lockGameQueue);
    else
        panel->ShowOneBar(lockGameQueue);
}

void CMainScene::HideBottomPanels(bool lockGameQueue)
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    if (panel == nullptr)
        return;
    // Must use the same flag as ShowBottomPanels(), so that a locked right bar is not moved by
    // either.
    if (_rightPanelUnlocked)
        panel->HideBothBars(lockGameQueue);
    else
        panel->HideOneBar(lockGameQueue);
}

// Run when a fight, a trade or a crafting screen opens. The faded status is also what switches the
// menu buttons off.
void CMainScene::FadeRightPanel()
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    if (panel == nullptr)
        return;
    // Hidden bars have nothing to animate; the state is kept for when they come back.
    if (panel->IsPanelsHidden())
        panel->SetRightPanelFadedStatus(true);
    else
        panel->FadeRightBar();
}

void CMainScene::UnfadeRightPanel()
{
    CBottomPanelWidget* panel = GetBottomPanelWidget();
    if (panel == nullptr)
        return;
    // With the bars hidden, only the status is cleared; left set, it would bring them back faded
    // and the menu buttons dead.
    if (panel->IsPanelsHidden())
        panel->SetRightPanelFadedStatus(false);
    else
        panel->UnfadeRightBar();
}

// ---- UI block ----------------------------------------------------------------------------------

void CMainScene::SetUIBlock(bool block)
{
    // Visibility is the switch, as a hidden widget takes no touches. The scene's own touch
    // listener runs ahead of it and still hears every touch.
    if (_uiBlock)
        _uiBlock->setVisible(block);
    // Kept even when the layout has no block node.
    _uiBlocked = block;
}

// The block only has to take the touch; what lies under it must not get it.
void CMainScene::OnTouchBlocked(cocos2d::Ref*, cocos2d::ui::Widget::TouchEventType) {}

// ---- Background --------------------------------------------------------------------------------

void CMainScene::BeginBackgroundTransition(const std::string& background)
{
    // Starts a change of backdrop that spans many frames. The new picture goes into the second
    // image, the timeline plays the change, update() drives the blur, and
    // EndBackgroundTransition() makes the new picture the lasting one. _backgroundName already
    // holds the new name from the start.
    _backgroundName = background;
    // The path is stored because EndBackgroundTransition() loads the same picture into the main
    // image later.
    _nextBackgroundFile = BACKGROUND_FOLDER + background;
    if (_nextBackground)
        _nextBackground->loadTexture(_nextBackgroundFile);
    // The false means that it does not loop, so its last frame, and with it the end of the
    // transition, comes once.
    if (_sceneTimeline && _sceneTimeline->IsAnimationInfoExists(TRANSITION_ANIMATION))
        _sceneTimeline->play(TRANSITION_ANIMATION, false);
    // Each transition starts its blur from zero; the value left by the one before would start it
    // part of the way through.
    _transitionTime = 0.0f;
    // Turns on the calls to update(), which EndBackgroundTransition() turns off again.
    scheduleUpdate();
    // The main image still holds the old picture at this point, so that is the one the blur takes
    // as its texture.
    SetBackgroundProgram(true);
}

void CMainScene::update(float delta)
{
    Scene::update(delta);
    // Seconds since the transition began: at 60 frames a second, 30 frames bring it to 0.5.
    _transitionTime += delta;
    if (_backgroundImage == nullptr || _backgroundImage->getGLProgramState() == nullptr)
        return;
    cocos2d::GLProgramState* state = _backgroundImage->getGLProgramState();
    if (state->getGLProgram())
        state->getGLProgram()->use();
    // The blur grows with this time, so it moves at the same speed at any frame rate.
    state->setUniformFloat("u_time", _transitionTime);
}

void CMainScene::EndBackgroundTransition()
{
    if (_backgroundImage)
    {
        // The main image takes over the new picture, leaving the second image free for the next
        // transition.
        _backgroundImage->loadTexture(_nextBackgroundFile);
        // Makes sure the image can be seen again, whatever the animation did with it.
        _backgroundImage->setVisible(true);
    }
    // Without this, update() would go on counting time and setting the uniform every frame.
    unscheduleUpdate();
    // The image goes back to the default program before the blur's texture is cleared below, so it
    // is not drawn by a blur that has none. The clearing in turn comes before the unused textures
    // are removed, because a texture that the blur still held would count as used.
    SetBackgroundProgram(false);
    // The blur held the old backdrop for its drawing; it holds nothing between changes of place.
    if (cocos2d::GLProgram* blur = CShaderSystem::GetRadialBlur())
        cocos2d::GLProgramState::getOrCreateWithGLProgram(blur)->setUniformTexture("u_texture", nullptr);
    // A new place: the pictures of the last one that nothing shows any more (its backdrop, the
    // figures and icons of its fights) go, so that memory does not grow with every place visited.
    cocos2d::Director::getInstance()->getTextureCache()->removeUnusedTextures();
}

void CMainScene::SetBackgroundImage(const std::string& background)
{
    // Changes the backdrop at once, with no blur and no timeline.
    _backgroundName = background;
    if (_backgroundImage)
        _backgroundImage->loadTexture(BACKGROUND_FOLDER + background);
}

// The old background blurs away under the radial blur while the new one fades in over it. The
// picture is drawn by the image's renderer, which keeps a program of its own, so the renderer gets
// the program too.
void CMainScene::SetBackgroundProgram(bool radialBlur)
{
    cocos2d::GLProgram* program = radialBlur ? CShaderSystem::GetRadialBlur() : CShaderSystem::GetDefault();
    // If the program is missing, the image keeps the one it has.
    if (_backgroundImage == nullptr || program == nullptr)
        return;
    // cocos2d keeps one such state per program and returns the same one each time. A uniform set
    // on it therefore stays after the transition, which is why EndBackgroundTransition() has to
    // clear the texture.
    cocos2d::GLProgramState* state = cocos2d::GLProgramState::getOrCreateWithGLProgram(program);
    _backgroundImage->setGLProgram(program);
    _backgroundImage->setGLProgramState(state);
    // Null if the image draws with another kind of renderer; the image then has the program and
    // the renderer step is skipped.
    auto* renderer = dynamic_cast<cocos2d::ui::Scale9Sprite*>(_backgroundImage->getVirtualRenderer());
    if (renderer)
        renderer->setGLProgramState(state);
    cocos2d::Sprite* sprite = renderer ? renderer->getSprite() : nullptr;
    // Only the blur reads this texture. The picture is taken from the sprite inside the renderer,
    // which can be missing if nothing was loaded yet.
    if (radialBlur && sprite && sprite->getTexture())
        state->setUniformTexture("u_texture", sprite->getTexture());
    program->use();
}
