#pragma once

#include <string>
#include <vector>

#include "Base/Rect.h"
#include "Base/Vec2.h"
#include "GUI/ScrollingScreen.h"
#include "Input/EventKeyboard.h"
#include "Scene/Scene.h"
#include "UI/Widget.h"

namespace cocos2d {
class Event;
class EventListener;
class EventMouse;
class Node;
class Ref;
class Touch;
namespace ui {
class ImageView;
}
} // namespace cocos2d

namespace cocostudio {
namespace timeline {
class ActionTimeline;
}
} // namespace cocostudio

class CAchievementPopupWidget;

// What comes over the screens and asks the main scene where it stands.
enum class EOverlay
{
    // Told at once, whatever is open (a save's notice).
    NOTICE,
    LESSON,
    STORY_LINE,
    WARNING,
};

// The overlay's word in the layouts ("lesson"), which a node's room names.
const char* OverlayWord(EOverlay overlay);
class CAchievementsManager;
class CAchievementsWidget;
class CAmaDeviceWidget;
class CApplicationConfig;
class CBlackoutWidget;
class CBottomPanelWidget;
class CButtonWidget;
class CCaptionWidget;
class CChapterWidget;
class CCharacterSlot;
class CCharactersManager;
class CCreditsWidget;
class CCrucibleWidget;
class CCurrencyInputWidget;
class CDarkScreenWidget;
class CDeathPopupWidget;
class CDialogueWidget;
class CDraggableItemScreenWidget;
class CEncounterWidget;
class CEquipmentWidget;
class CExplorationWidget;
class CExplorationWidgetSingle;
class CGameManager;
class CGUIEventDispatcher;
class CItemInfoWidget;
class CItemOutcomeResultWidget;
class CItemsManager;
class CLogFrameWidget;
class CMainMenuWidget;
class CMerchantsManager;
class CMerchantWidget;
class CMultipleItemsOutcomeWidget;
class CMultiplePlacesOutcomeWidget;
class COptionsWidget;
class CPlaceOutcomeResultWidget;
class CPlayer;
class CPlot;
class CQuestionWidget;
class CQuestPopupWidget;
class CQuestsManager;
class CRestartReplayWidget;
class CShaderSystem;
class CSkillAnimSlot;
class CSkillOutcomeResultWidget;
class CSkillsWidget;
class CStatAdjustmentWidget;
class CStatsChangeWidget;
class CStatsWidget;
class CStoryWidget;
class CTextBubbleArrow;
class CTextBubbleWidget;
class CTextPopupWidget;
class CValuablesWidget;
class CWidget;

// The top-level widgets the scene creates, one slot each: the first group of the scene's widgets,
// then the second (the combat presentation). The scene keeps them in one table so that the
// operations over many of them (hide everything, the getters) are written once.
enum EMainSceneWidget
{
    MSW_MAIN_MENU,
    MSW_ENCOUNTER,
    MSW_EXPLORATION,
    MSW_PLAYER_STATS,
    MSW_ENEMY_STATS,
    MSW_RESTART_REPLAY,
    MSW_BOTTOM_PANEL,
    MSW_EQUIPMENT,
    MSW_VALUABLES,
    MSW_SKILLS,
    MSW_STAT_ADJUSTMENT,
    MSW_DIALOGUE,
    MSW_CURRENCY_INPUT,
    MSW_TEXT_POPUP,
    MSW_TEXT_BUBBLE,
    MSW_FIRST_ARROW,
    MSW_SECOND_ARROW,
    MSW_MERCHANT,
    MSW_LOG_FRAME,
    MSW_BLACKOUT,
    MSW_CAPTION,
    MSW_CHAPTER,
    MSW_STORY,
    MSW_DARK_SCREEN,
    MSW_CRUCIBLE,
    MSW_AMALGAMATION,
    MSW_ITEM_INFO,
    MSW_QUESTION,
    MSW_OPTIONS,
    MSW_CREDITS,
    MSW_EXPLORATION_SINGLE,
    MSW_ACHIEVEMENTS,
    MSW_ACHIEVEMENT_POPUP,
    MSW_QUEST_POPUP,
    MSW_ITEM_OUTCOME,
    MSW_PLACE_OUTCOME,
    MSW_SKILL_OUTCOME,
    MSW_MULTIPLE_ITEMS,
    MSW_MULTIPLE_PLACES,
    MSW_DEATH_POPUP,
    MSW_SKILL_ANIM_SLOT,
    MSW_PLAYER_SLOT,
    MSW_ENEMY_SLOT,
    MSW_PLAYER_STATS_CHANGE,
    MSW_ENEMY_STATS_CHANGE,
    MSW_COUNT
};

// The game's only scene. It loads the scene layout, creates every top-level widget and binds it
// to the layout node of its name, hands the screens the game objects, keeps the screens in step
// with each other through their shown and hidden events, routes touch, wheel and keyboard input,
// and animates the change of the location background. It owns the widgets it creates.
class CMainScene : public cocos2d::Scene
{
public:
    static CMainScene* createScene();

    // Public so that a caller may also hold an uninitialised scene of its own (a test, the fight's
    // harness); the game itself goes through createScene.
    CMainScene();
    ~CMainScene() override;
    bool init() override;
    void update(float delta) override;
    // The root node's direct child of that name (not a deep search).
    virtual cocos2d::Node* GetChildByName(const std::string& name);

    cocos2d::Node* GetRootNode() const { return _rootNode; }

    // Injection.
    void InitGameManager(CGameManager* manager) { _gameManager = manager; }
    void SetPlayer(CPlayer* player);
    void SetPlot(CPlot* plot);
    void InitAchievementsManager(CAchievementsManager* manager);
    void InitCharactersManager(CCharactersManager* manager);
    void InitItemsManager(CItemsManager* manager);
    void InitMerchantsManager(CMerchantsManager* manager);
    void InitQuestsManager(CQuestsManager* manager);

    // Getters; null for a screen whose node the scene layout lacks.
    CMainMenuWidget* GetMainMenuWidget() const;
    CEncounterWidget* GetEncounterWidget() const;
    CExplorationWidget* GetExplorationWidget() const;
    CExplorationWidgetSingle* GetExplorationSingleWidget() const;
    CStatsWidget* GetPlayerStatsWidget() const;
    CStatsWidget* GetEnemyStatsWidget() const;
    CRestartReplayWidget* GetRestartReplayWidget() const;
    CBottomPanelWidget* GetBottomPanelWidget() const;
    CEquipmentWidget* GetEquipmentWidget() const;
    CValuablesWidget* GetValuablesWidget() const;
    CSkillsWidget* GetSkillsWidget() const;
    CStatAdjustmentWidget* GetStatAdjustmentWidget() const;
    CDialogueWidget* GetDialogueWidget() const;
    CCurrencyInputWidget* GetCurrencyInputWidget() const;
    CTextPopupWidget* GetTextPopupWidget() const;
    CTextBubbleWidget* GetTextBubbleWidget() const;
    CTextBubbleArrow* GetFirstArrowWidget() const;
    CTextBubbleArrow* GetSecondArrowWidget() const;
    CMerchantWidget* GetMerchantWidget() const;
    CLogFrameWidget* GetLogFrameWidget() const;
    CBlackoutWidget* GetBlackoutWidget() const;
    CCaptionWidget* GetCaptionWidget() const;
    CChapterWidget* GetChapterWidget() const;
    CStoryWidget* GetStoryWidget() const;
    CDarkScreenWidget* GetDarkScreenWidget() const;
    CCrucibleWidget* GetCrucibleWidget() const;
    CAmaDeviceWidget* GetAmalgamationWidget() const;
    CItemInfoWidget* GetItemInfoWidget() const;
    CQuestionWidget* GetQuestionWidget() const;
    COptionsWidget* GetOptionsWidget() const;
    // Where an overlay stands: the box, in the window, that the front-most screen shown (not on its
    // way out) leaves free for it in its layout. False, with the box unchanged, when no screen
    // shown leaves room for it.
    bool PlaceFor(EOverlay overlay, cocos2d::Rect& room) const;
    // A bubble's place and line width for the overlay: the room's middle and width, else those given.
    void BubblePlaceFor(EOverlay overlay, cocos2d::Vec2& place, float& lineWidth) const;
    CCreditsWidget* GetCreditsWidget() const;
    CAchievementsWidget* GetAchievementsWidget() const;
    CAchievementPopupWidget* GetAchievementPopupWidget() const;
    CQuestPopupWidget* GetQuestPopupWidget() const;
    CItemOutcomeResultWidget* GetItemOutcomeResultWidget() const;
    CPlaceOutcomeResultWidget* GetPlaceOutcomeResultWidget() const;
    CSkillOutcomeResultWidget* GetSkillOutcomeResultWidget() const;
    CMultiplePlacesOutcomeWidget* GetMultiplePlacesWidget() const;
    CMultipleItemsOutcomeWidget* GetMultipleItemsWidget() const;
    CDeathPopupWidget* GetDeathPopupWidget() const;
    CSkillAnimSlot* GetSkillAnimSlot() const;
    CCharacterSlot* GetPlayerSlot() const;
    CCharacterSlot* GetEnemySlot() const;
    CStatsChangeWidget* GetPlayerStatsChangeWidget() const;
    CStatsChangeWidget* GetEnemyStatsChangeWidget() const;

    CGUIEventDispatcher* GetGUIEventDispatcher() const { return _guiEventDispatcher; }
    std::vector<CDraggableItemScreenWidget*>& GetDraggableItemScreens() { return _draggableItemScreens; }
    cocos2d::ui::ImageView* GetBackgroundImage() const { return _backgroundImage; }
    const cocos2d::Vec2& GetTouchPosition() const { return _touchPosition; }

    // State queries.
    bool IsMenuOpen() const { return _menuOpen; }
    void SetMenuOpen(bool open) { _menuOpen = open; }
    bool IsDialogueActive() const;
    bool IsPanelsHidden() const;
    bool IsUIBlocked() const { return _uiBlocked; }
    bool IsRightPanelLocked() const { return !_rightPanelUnlocked; }

    // Scene-wide operations.
    void SetPlayerCharacterYoung();
    void SetPlayerCharacterOld();
    void HideAllInterface();
    void Reset();
    void UpdatePlayerStats();
    void HidePlayerStats();
    void HideStats();
    void ShowStats();
    void OnShowEncounterWidget();
    void OnHideEncounterWidget();
    void OnShowLogFrameExploration();
    void OnHideLogFrame();
    void OnShowStoryWidget();
    void OnHideStoryWidget();
    void RefreshCurrencyWidgets();

    // Input listeners.
    bool OnTouchBegan(cocos2d::Touch* touch, cocos2d::Event* event);
    void OnTouchMoved(cocos2d::Touch* touch, cocos2d::Event* event);
    void OnTouchEnded(cocos2d::Touch* touch, cocos2d::Event* event);
    void OnTouchCancelled(cocos2d::Touch* touch, cocos2d::Event* event);
    void OnMouseScrolled(cocos2d::EventMouse* event);
    void OnKeyPressed(cocos2d::EventKeyboard::KeyCode keyCode, cocos2d::Event* event);
    void OnKeyReleased(cocos2d::EventKeyboard::KeyCode keyCode, cocos2d::Event* event);

    // Menu bar (touched callbacks of the bottom panel's buttons).
    void OnArrowButtonTouched();
    void OnXButtonTouched();
    void OnEquipmentButtonTouched();
    void OnValuablesButtonTouched();
    void OnSkillsButtonTouched();
    void OnAchievementsButtonTouched();
    void OnHomeButtonTouched();
    void OnSoundButtonTouched();
    void OnMusicButtonTouched();
    void CloseMenu();
    void SetArrow(bool arrow);
    void ShowSkillSlotWarning();
    // In the room the screen in front leaves for a warning (else in the middle).
    void ShowWarningInRoom(const char* key);
    void ShowEquipmentWarning();
    // Why a pressed combat card does nothing: a daze holds its slot for the turn.
    void ShowLockedSkillWarning(const cocos2d::Vec2& position);
    void RefreshSoundButton();
    void RefreshMusicButton();
    void OnRestartGameConfirmed();

    // Bottom bars.
    void ShowBottomPanels(bool lockGameQueue);
    void HideBottomPanels(bool lockGameQueue);
    void LockRightPanel() { _rightPanelUnlocked = false; }
    void UnlockRightPanel() { _rightPanelUnlocked = true; }
    void FadeRightPanel();
    void UnfadeRightPanel();

    // UI block.
    void SetUIBlock(bool block);
    void OnTouchBlocked(cocos2d::Ref* sender, cocos2d::ui::Widget::TouchEventType type);

    // Background.
    void BeginBackgroundTransition(const std::string& background);
    void EndBackgroundTransition();
    void SetBackgroundImage(const std::string& background);
    // The backdrop last put on the screen (by its name in the backgrounds' folder), empty before any.
    const std::string& GetBackgroundName() const { return _backgroundName; }

protected:
    // The widget of a slot as its base, null when this build does not create it.
    CWidget* GetWidget(EMainSceneWidget slot) const { return _widgets[slot]; }
    // Puts a stand-in in a slot of a scene that did not create its widgets (tests of one screen).
    // The scene deletes what its slots hold: a stand-in owned elsewhere is taken out before it goes.
    void SetWidget(EMainSceneWidget slot, CWidget* widget) { _widgets[slot] = widget; }
    // The screens that take the wheel, in registration order.
    std::vector<IScrollingScreen*>& GetScrollingScreens() { return _scrollingScreens; }

private:
    // One of the four screens of the right-hand bar: its highlight and the order in which opening
    // it hides the other three.
    struct SMenuScreen;
    static const SMenuScreen _equipmentScreen;
    static const SMenuScreen _valuablesScreen;
    static const SMenuScreen _skillsScreen;
    static const SMenuScreen _achievementsScreen;

    template <class T>
    T* Widget(EMainSceneWidget slot) const;
    // Constructs a row's object and keeps it in its slot; Init runs separately, since some rows
    // take steps before it.
    template <class T, class... Args>
    T* Create(EMainSceneWidget slot, Args&&... args);
    // Init with the node of the slot's name.
    void InitWidget(EMainSceneWidget slot);
    void CreatePanels();
    void CreateOutcomePopups();
    void CreateCharacterSlots();
    void CreateScreens();
    void ConnectCraftingScreen(CDraggableItemScreenWidget* screen);
    void CreateStoryScreens();
    void ConnectBottomPanel();
    void AddInputListeners();
    void InitTimeline();
    bool IsWidgetVisible(EMainSceneWidget slot) const;
    void ShowWidget(EMainSceneWidget slot);
    void HideWidget(EMainSceneWidget slot);

    // Menu bar helpers.
    bool IsMenuBarUsable() const;
    bool IsMenuScreenMoving() const;
    bool CheckSkillsHideable();
    bool IsEquipmentValid() const;
    void OpenMenuScreen(const SMenuScreen& screen);
    void OnMenuScreenButton(const SMenuScreen& screen);
    void OpenEquipmentAndWarn();
    void ShowWarning(const char* key, const cocos2d::Vec2& position, float lineWidth);
    void RefreshToggleButton(CButtonWidget* button, bool muted, const char* mutedPicture, const char* picture);
    void SetBackgroundProgram(bool radialBlur);

    CGameManager* _gameManager;
    CGUIEventDispatcher* _guiEventDispatcher;
    CApplicationConfig* _applicationConfig;
    CShaderSystem* _shaderSystem;
    float _transitionTime;
    CPlayer* _player;
    CPlot* _plot;
    bool _menuOpen;
    bool _rightPanelUnlocked;
    bool _uiBlocked;
    cocos2d::Node* _rootNode;
    cocos2d::ui::ImageView* _backgroundImage;
    cocos2d::ui::ImageView* _nextBackground;
    cocos2d::ui::Widget* _uiBlock;
    std::string _nextBackgroundFile;
    std::string _backgroundName;
    cocostudio::timeline::ActionTimeline* _sceneTimeline;
    CWidget* _widgets[MSW_COUNT];
    std::vector<IScrollingScreen*> _scrollingScreens;
    std::vector<CDraggableItemScreenWidget*> _draggableItemScreens;
    cocos2d::Vec2 _touchPosition;
    CAchievementsManager* _achievementsManager;
    CCharactersManager* _charactersManager;
    CItemsManager* _itemsManager;
    // The touch, mouse and keyboard listeners, removed with the scene.
    std::vector<cocos2d::EventListener*> _listeners;
};
