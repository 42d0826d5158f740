/*
 * Decides what a press on play does and keeps the game underneath out of the way while the menu
 * opens, stands and closes. Play either starts a new chapter or merely hides the menu, depending
 * on _inGame, _restart and _progressLoaded. Show and OnHide raise the scene's UI block, and the
 * two animation-end handlers lower it again. _hiding is true from OnHide to OnHideAnimEnd, and the
 * button handlers ignore clicks during that time.
 */
#include "GUI/Widgets/MainMenuWidget.h"

#include "Base/Director.h"
#include "Input/EventDispatcher.h"
#include "Input/EventListenerMouse.h"
#include "Input/EventMouse.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "UI/Text.h"
#include "GUI/MainScene.h"
#include "GUI/Widgets/OptionsWidget.h"
#include "GUI/Widgets/TextButtonWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"

const char* const CMainMenuWidget::LAYOUT_FILE = "Widgets/MainMenu/MainMenu.csb";

namespace {

const char* const PLAY_KEY = "LABEL_MAIN_MENU_PLAY";
const char* const RESUME_KEY = "LABEL_MAIN_MENU_RESUME";
const char* const OPTIONS_KEY = "LABEL_MAIN_MENU_OPTIONS";
const char* const EXIT_KEY = "LABEL_MAIN_MENU_EXIT";

// The text of the button under the pointer.
const cocos2d::Color3B POINTED_COLOR(255, 214, 120);
const float POINTED_SCALE = 1.12f;

// The tutorial is chapter 0.
constexpr int NEW_GAME_CHAPTER = 0;

std::string Localized(const char* key)
{
    return CLocalizationSystem::GetInstance()->Get(key);
}

} // namespace

CMainMenuWidget::CMainMenuWidget()
    : CWidget(LAYOUT_FILE, true)
    , _inGame(false)
    , _mainScene(nullptr)
    , _plot(nullptr)
    , _restart(false)
    , _progressLoaded(false)
    , _hiding(false)
    , _playButton(nullptr)
    , _optionsButton(nullptr)
    , _exitButton(nullptr)
{
}

void CMainMenuWidget::InitMainScene(CMainScene* mainScene)
{
    _mainScene = mainScene;
    // Without a root node the scene is still stored, but no mouse listener is added, so moving the
    // pointer marks nothing.
    if (_rootNode == nullptr)
        return;
    auto* listener = cocos2d::EventListenerMouse::create();
    listener->onMouseMove = [this](cocos2d::EventMouse* event) { PointAt(event->getLocation()); };
    cocos2d::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                   _rootNode);
}

void CMainMenuWidget::PointAt(const cocos2d::Vec2& point)
{
    // While the menu is animating or closing no button counts as pointed at, so a call then puts
    // the texts back to white and normal scale.
    const bool listening = GetState() == STATE_SHOWN && !_hiding;
    for (CTextButtonWidget* button : {_playButton, _optionsButton, _exitButton})
    {
        cocos2d::ui::Widget* panel = button != nullptr ? button->GetPanel() : nullptr;
        cocos2d::ui::Text* text = button != nullptr ? button->GetText() : nullptr;
        if (panel == nullptr || text == nullptr || panel->getParent() == nullptr)
            continue;
        // The bounding box is in the space of the panel's parent, so the point is converted with
        // the parent and not with the panel itself.
        const bool pointed =
            listening && panel->getBoundingBox().containsPoint(panel->getParent()->convertToNodeSpace(point));
        text->setColor(pointed ? POINTED_COLOR : cocos2d::Color3B::WHITE);
        text->setScale(pointed ? POINTED_SCALE : 1.0f);
    }
}

bool CMainMenuWidget::IsPointedAt(const CTextButtonWidget* button)
{
    // Reads the mark back from the scale that PointAt set: 1.12 on the pointed button, 1.0 on the
    // others.
    return button != nullptr && button->GetText() != nullptr && button->GetText()->getScale() > 1.0f;
}

void CMainMenuWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _playButton = RegisterChild<CTextButtonWidget>("PlayButton");
    _playButton->_touchedEvent += new CWidgetDefaultCallback<CMainMenuWidget, &CMainMenuWidget::OnPlay>(this);
    _optionsButton = RegisterChild<CTextButtonWidget>("OptionsButton");
    _optionsButton->_touchedEvent += new CWidgetDefaultCallback<CMainMenuWidget, &CMainMenuWidget::OnOptions>(this);
    _exitButton = RegisterChild<CTextButtonWidget>("ExitButton");
    _exitButton->_touchedEvent += new CWidgetDefaultCallback<CMainMenuWidget, &CMainMenuWidget::OnExit>(this);
}

void CMainMenuWidget::SetRestart()
{
    _restart = true;
    // This has to drop too, because OnPlay starts a new game only while it is false. During play
    // _inGame stays true, and _restart is then what lets the start through.
    _progressLoaded = false;
}

void CMainMenuWidget::SetPlay()
{
    if (_playButton != nullptr)
        _playButton->SetText(Localized(PLAY_KEY));
}

void CMainMenuWidget::SetResume()
{
    if (_playButton != nullptr)
        _playButton->SetText(Localized(RESUME_KEY));
}

void CMainMenuWidget::RefreshText()
{
    if (_inGame || _progressLoaded)
        SetResume();
    else
        SetPlay();
    if (_optionsButton != nullptr)
        _optionsButton->SetText(Localized(OPTIONS_KEY));
    if (_exitButton != nullptr)
        _exitButton->SetText(Localized(EXIT_KEY));
}

void CMainMenuWidget::OnPlay()
{
    // A second click on play after the menu began to close must not start a second game.
    if (_hiding)
        return;
    // Nothing loaded and nothing running, or the running game was reset: start from chapter 0.
    if (!_progressLoaded && (!_inGame || _restart))
    {
        // For example, _inGame true with _restart false skips this block and only closes the menu;
        // after SetRestart the same press comes through here. Clearing the flag makes the next
        // press a plain resume again.
        _restart = false;
        PlotInitializeTutorial();
        PlotStartChapter(NEW_GAME_CHAPTER);
    }
    Hide();
}

void CMainMenuWidget::OnOptions()
{
    if (_hiding || _mainScene == nullptr)
        return;
    COptionsWidget* options = _mainScene->GetOptionsWidget();
    // Options that are already open or still animating are left alone.
    if (options != nullptr && options->GetState() == STATE_HIDDEN)
        options->Show();
}

void CMainMenuWidget::OnExit()
{
    if (_hiding)
        return;
    cocos2d::Director::getInstance()->end();
}

void CMainMenuWidget::Show()
{
    // Read before the base call, which can change the state. Only a show from hidden may rebuild
    // _covered: on a repeated Show the bubble and arrows are already invisible, so the list would
    // come out empty and OnHide could not bring them back.
    const bool wasHidden = GetState() == STATE_HIDDEN;
    CWidget::Show();
    // A tutorial bubble of the game below would stand over the menu (it is drawn above every screen):
    // it leaves the screen with the game and comes back with it.
    if (wasHidden && _mainScene != nullptr)
    {
        _covered.clear();
        for (CWidget* widget : {static_cast<CWidget*>(_mainScene->GetTextBubbleWidget()),
                                static_cast<CWidget*>(_mainScene->GetFirstArrowWidget()),
                                static_cast<CWidget*>(_mainScene->GetSecondArrowWidget())})
        {
            cocos2d::Node* node = widget != nullptr ? widget->GetRootNode() : nullptr;
            // Only nodes visible at this moment are listed, so OnHide does not reveal one that was
            // already invisible.
            if (node != nullptr && node->isVisible())
            {
                node->setVisible(false);
                _covered.push_back(widget);
            }
        }
    }
    // Only a show that animates lowers the block again at its end: a Show on a menu already
    // shown must not leave the whole interface blocked.
    if (_mainScene != nullptr && GetState() == STATE_SHOWING)
        _mainScene->SetUIBlock(true);
    // Chosen again on each show, since _inGame or _progressLoaded may have been set since the last
    // one.
    RefreshText();
}

void CMainMenuWidget::OnShowAnimEnd()
{
    CWidget::OnShowAnimEnd();
    if (_mainScene != nullptr)
        _mainScene->SetUIBlock(false);
}

void CMainMenuWidget::OnHide()
{
    CWidget::OnHide();
    // Must come before the PointAt call below, which unmarks the buttons only because this flag is
    // set.
    _hiding = true;
    // One that was closed meanwhile stays closed.
    for (CWidget* widget : _covered)
        if (widget->GetState() != STATE_HIDDEN && widget->GetRootNode() != nullptr)
            widget->GetRootNode()->setVisible(true);
    _covered.clear();
    // The point itself does not matter: with _hiding set, PointAt treats no button as pointed at,
    // so none keeps its highlight while the menu closes.
    PointAt(cocos2d::Vec2(-1.0f, -1.0f));
    // Holds the interface until the closing animation ends; OnHideAnimEnd releases it.
    if (_mainScene != nullptr)
        _mainScene->SetUIBlock(true);
}

void CMainMenuWidget::OnHideAnimEnd()
{
    CWidget::OnHideAnimEnd();
    // The menu can be shown again after this, and its buttons react once more.
    _hiding = false;
    if (_mainScene != nullptr)
        _mainScene->SetUIBlock(false);
}

void CMainMenuWidget::PlotInitializeTutorial()
{
    // Without a plot both start calls do nothing, and play only closes the menu.
    if (_plot != nullptr)
        _plot->InitializeTutorial();
}

void CMainMenuWidget::PlotStartChapter(int chapter)
{
    if (_plot != nullptr)
        _plot->StartChapter(chapter);
}
