/*
 * Walks a table of story rows from the top, plays the scene of the first row that fits, and
 * returns that row's result. RunRows drives this: RowHolds judges a row against the chapter, step,
 * location counter and player, and Play runs the scene's actions in order on the plot itself. The
 * other functions build rows and scenes, or reach the player, the locations and the text bubble,
 * and give null, false or no effect while the object they need is absent.
 */
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "GUI/MainScene.h"
#include "GUI/Widgets/TextBubbleArrow.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "Game/GameManager.h"
#include "Game/Plot/PlotAction.h"
#include "Localization/LocalizationSystem.h"
#include "Utils/Utils.h"

// How a hook finds its row, and the few helpers the hook files share.

void CPlot::Play(const Scene& scene)
{
    for (const SAction& action : scene)
        action.run(*this, action);
}

CPlot::SStoryRow CPlot::SceneRow(int chapter, int firstStep, int lastStep, Scene scene)
{
    return {chapter, firstStep, lastStep, SCondition(), std::move(scene), true};
}

CPlot::SStoryRow CPlot::Row(int chapter, int firstStep, int lastStep, SCondition when, Scene scene, bool result)
{
    return {chapter, firstStep, lastStep, std::move(when), std::move(scene), result};
}

CPlot::SCondition CPlot::When()
{
    return SCondition();
}

CPlot::Scene CPlot::Join(Scene first, const Scene& second)
{
    // The parameter is the function's own copy, so Join(a, a) can append a scene to itself without
    // reading from the list that grows.
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

bool CPlot::DrawBelow(int percent)
{
    // The remainder runs from 0 to 99, so 30 passes for 0 to 29, 0 never passes and 100 always
    // does.
    return std::rand() % 100 < percent;
}

CPlace* CPlot::FindLocation(const std::string& name) const
{
    if (_gameManager == nullptr)
        return nullptr;
    return _gameManager->GetLocationsManager()->Get(name);
}

void CPlot::HideTextBubble()
{
    if (_mainScene != nullptr)
        _mainScene->GetTextBubbleWidget()->Hide();
}

bool CPlot::RowHolds(const SStoryRow& row, const std::string& place, int ring) const
{
    const bool chapter = row.chapter == AnyValue || row.chapter == _chapter;
    // An AnyValue firstStep drops the upper bound as well; otherwise both ends count, so 10 to 10
    // means step 10 alone.
    const bool step = row.firstStep == AnyValue || (_step >= row.firstStep && _step <= row.lastStep);
    if (!chapter || !step)
        return false;
    const SCondition& when = row.when;
    if (!when.places.empty() && std::find(when.places.begin(), when.places.end(), place) == when.places.end())
        return false;
    if (_locationCounter < when.minCounter || (when.maxCounter != AnyValue && _locationCounter > when.maxCounter))
        return false;
    if (when.ring != 0 && when.ring != ring)
        return false;
    if (when.wantedGood != nullptr && !WaitsFor(when.wantedGood))
        return false;
    if (when.rollingBlocked && (_player == nullptr || _player->GetCanRollLocations()))
        return false;
    // Drawn last, so a row that fails elsewhere uses up no random number. A drawBelow of 0 means
    // no draw at all, not a chance of 0.
    return when.drawBelow == 0 || DrawBelow(when.drawBelow);
}

bool CPlot::RunRows(const std::vector<SStoryRow>& rows, const std::string& place)
{
    // Without a player the hero stands on no ring.
    return RunRows(rows, place, _player != nullptr ? _player->GetCurrentRing() : AnyValue);
}

bool CPlot::RunRows(const std::vector<SStoryRow>& rows, const std::string& place, int ring)
{
    for (const SStoryRow& row : rows)
    {
        if (!RowHolds(row, place, ring))
            continue;
        // The scene may change the step, but the loop ends here, so no later row is tested against
        // the new state in this call.
        Play(row.scene);
        return row.result;
    }
    return false;
}

bool CPlot::PlayerHolds(const char* item) const
{
    return _player != nullptr && _player->HasItem(item);
}

void CPlot::ShowTextBubbleNow(const char* key)
{
    ShowTextBubbleNow(key, GetDefaultScreenPosition(), 900.0f);
}

void CPlot::ShowLessonNow(const char* key)
{
    cocos2d::Vec2 place = GetDefaultScreenPosition();
    float lineWidth = 900.0f;
    if (_mainScene != nullptr)
        _mainScene->BubblePlaceFor(EOverlay::LESSON, place, lineWidth);
    ShowTextBubbleNow(key, place, lineWidth);
}

void CPlot::ShowTextBubbleNow(const char* key, const cocos2d::Vec2& place, float lineWidth)
{
    if (_mainScene == nullptr)
        return;
    const cocos2d::Vec2 centre = GetDefaultScreenPosition();
    CTextBubbleWidget* bubble = _mainScene->GetTextBubbleWidget();
    bubble->Show(CLocalizationSystem::GetInstance()->Get(key), place, true, ARROW_NONE, centre, ARROW_NONE, centre,
                 lineWidth);
    // The lessons shown at once stand over the screen they teach, which the first tap already works.
    bubble->LetTouchesThrough();
}
