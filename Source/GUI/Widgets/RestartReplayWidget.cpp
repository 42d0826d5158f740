/*
 * Offers two ways on after a lost fight and hands the choice to the plot. Show sets the texts and
 * holds the buttons back, the end of the show animation brings them in, and a click calls the plot
 * and then hides the popup. RegisterChildren must have run before Show, which works on both
 * buttons.
 */
#include "GUI/Widgets/RestartReplayWidget.h"

#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/WidgetCallback.h"
#include "Game/Plot/Plot.h"
#include "Localization/LocalizationSystem.h"
#include "Scene/Node.h"
#include "UI/Text.h"

const char* const CRestartReplayWidget::LAYOUT_FILE = "Widgets/RestartOrReplayPopup.csb";

namespace {

// A null node or one that is not a text is passed over: dynamic_cast gives null for both, so
// callers need not check their lookups.
void SetLocalized(cocos2d::Node* node, const char* key)
{
    if (auto* text = dynamic_cast<cocos2d::ui::Text*>(node))
        text->setString(CLocalizationSystem::GetInstance()->Get(key));
}

// The label of a button: its root node's child "Text".
cocos2d::Node* ButtonText(CButtonWidget* button)
{
    cocos2d::Node* root = button->GetRootNode();
    return root != nullptr ? root->getChildByName("Text") : nullptr;
}

} // namespace

CRestartReplayWidget::CRestartReplayWidget()
    : CWidget(LAYOUT_FILE, true)
    , _plot(nullptr)
    , _text(nullptr)
    , _restartButton(nullptr)
    , _replayButton(nullptr)
{
}

CRestartReplayWidget::~CRestartReplayWidget() = default;

// The plot is borrowed, not owned. While it is null, a choice only hides the popup.
void CRestartReplayWidget::InitPlot(CPlot* plot)
{
    _plot = plot;
}

void CRestartReplayWidget::RegisterChildren()
{
    CWidget::RegisterChildren();
    _restartButton = RegisterChild<CButtonWidget>("RestartChapterButton", std::string());
    _restartButton->_touchedEvent +=
        new CWidgetDefaultCallback<CRestartReplayWidget, &CRestartReplayWidget::OnRestart>(this);
    _replayButton = RegisterChild<CButtonWidget>("ReplayButton", std::string());
    _replayButton->_touchedEvent +=
        new CWidgetDefaultCallback<CRestartReplayWidget, &CRestartReplayWidget::OnReplay>(this);
}

void CRestartReplayWidget::Init(cocos2d::Node* node)
{
    CWidget::Init(node);
    _text = dynamic_cast<cocos2d::ui::Text*>(GetChildByName("Text"));
}

void CRestartReplayWidget::Show()
{
    SetLocalized(_text, "PLOT_LOST_COMBAT");
    SetLocalized(ButtonText(_restartButton), "PLOT_RESTART_CHAPTER");
    SetLocalized(ButtonText(_replayButton), "PLOT_REPLAY_COMBAT");
    // The buttons come in with the end of the show only. Once shown and hidden with the popup
    // they would no longer count as hidden by themselves and would show with it at once.
    if (!IsVisible())
    {
        // A Show on a popup already visible skips this, so buttons that are in stay in.
        _restartButton->Hide();
        _replayButton->Hide();
    }
    CWidget::Show();
}

void CRestartReplayWidget::OnShowAnimEnd()
{
    CWidget::OnShowAnimEnd();
    // Undoes the two Hide calls in Show; without it the popup would stay up with no choice to
    // click.
    _restartButton->Show();
    _replayButton->Show();
}

void CRestartReplayWidget::OnRestart()
{
    PlotRestartChapter();
    Hide();
}

void CRestartReplayWidget::OnReplay()
{
    PlotReplayCombat();
    Hide();
}

void CRestartReplayWidget::PlotRestartChapter()
{
    if (_plot != nullptr)
        _plot->OnRestartChapter();
}

void CRestartReplayWidget::PlotReplayCombat()
{
    if (_plot != nullptr)
        _plot->OnReplayCombat();
}
