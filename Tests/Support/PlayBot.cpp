#include "Support/PlayBot.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "GUI/MainScene.h"
#include "GUI/Widgets/AchievementPopupWidget.h"
#include "GUI/Widgets/AchievementsWidget.h"
#include "GUI/Widgets/BottomPanelWidget.h"
#include "GUI/Widgets/ButtonWidget.h"
#include "GUI/Widgets/CombatSkillButton.h"
#include "GUI/Widgets/DeathPopupWidget.h"
#include "GUI/Widgets/DialogueKillWidget.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/EncounterKillWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/EquipmentSlot.h"
#include "GUI/Widgets/EquipmentWidget.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/ExplorationWidgetSingle.h"
#include "GUI/Widgets/ItemListWidget.h"
#include "GUI/Widgets/ItemTile.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/LocationButtonBig.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/DraggableItemSlot.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/Merchant/MerchantTradeWidget.h"
#include "GUI/Widgets/Merchant/PlayerTradeWidget.h"
#include "GUI/Widgets/Merchant/TradeWidget.h"
#include "GUI/Widgets/Merchant/WaresWidget.h"
#include "Game/Merchants/Merchant.h"
#include "GUI/Widgets/Outcome/ItemOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/MultipleItemsOutcomeWidget.h"
#include "GUI/Widgets/Outcome/MultiplePlacesOutcomeWidget.h"
#include "GUI/Widgets/Outcome/PlaceOutcomeResultWidget.h"
#include "GUI/Widgets/Outcome/SkillOutcomeResultWidget.h"
#include "GUI/Widgets/QuestPopupWidget.h"
#include "GUI/Widgets/QuestionWidget.h"
#include "GUI/Widgets/RestartReplayWidget.h"
#include "GUI/Widgets/SkillPromptWidget.h"
#include "GUI/Widgets/SkillSlot.h"
#include "GUI/Widgets/SkillSlotsWidget.h"
#include "GUI/Widgets/SkillListWidget.h"
#include "GUI/Widgets/SkillTile.h"
#include "GUI/Widgets/SkillsWidget.h"
#include "GUI/Widgets/SpeechPromptWidget.h"
#include "GUI/Widgets/StoryWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/TextButtonWidget.h"
#include "GUI/Widgets/TextPopupWidget.h"
#include "GUI/Widgets/ValuablesWidget.h"
#include "GUI/Widgets/VictoryAnim.h"
#include "GUI/Widgets/DefeatAnim.h"
#include "GUI/Widgets/BloodyVictoryAnim.h"
#include "GUI/Widgets/AmbushDefeatAnim.h"
#include "Game/Encounter/Encounter.h"
#include "Game/GameManager.h"
#include "Game/Item.h"
#include "Game/ItemsManager.h"
#include "Game/Locations/Place.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "cocos2d.h"

namespace {

double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::string StepText(int chapter, int step)
{
    return std::to_string(chapter) + "." + std::to_string(step);
}

bool IsShown(CWidget* widget)
{
    return widget != nullptr && widget->GetState() == CWidget::STATE_SHOWN;
}

bool IsOnScreen(CWidget* widget)
{
    return widget != nullptr && widget->IsVisible();
}

// The lines the game prints when something went wrong that a player would be stuck with.
// The touch panel of the item's tile in an item list, null when the list shows no tile of it.
cocos2d::Node* ItemTileNode(CItemListWidget* list, CItem* item)
{
    SItemTile* tile = list != nullptr && item != nullptr ? list->GetItemTile(item) : nullptr;
    cocos2d::Node* container = tile != nullptr && tile->node != nullptr ? tile->node->getChildByName("Container") : nullptr;
    return container != nullptr ? container->getChildByName("TouchPanel") : nullptr;
}

bool IsErrorLine(const std::string& line)
{
    return line.find("LuaVM error") != std::string::npos || line.find("Layout error") != std::string::npos;
}

// The result's way through the pipe from the child: numbers as text lines, texts as their length
// on a line followed by their bytes.
void PutText(std::string& out, const std::string& text)
{
    out += std::to_string(text.size()) + "\n" + text;
}

void PutNumber(std::string& out, double number)
{
    std::ostringstream text;
    text.precision(17);
    text << number;
    out += text.str() + "\n";
}

struct SReader
{
    const std::string& data;
    size_t at = 0;
    bool ok = true;

    std::string Line()
    {
        const size_t end = data.find('\n', at);
        if (end == std::string::npos)
        {
            ok = false;
            return std::string();
        }
        std::string line = data.substr(at, end - at);
        at = end + 1;
        return line;
    }
    double Number()
    {
        const std::string line = Line();
        char* end = nullptr;
        const double value = std::strtod(line.c_str(), &end);
        ok = ok && !line.empty() && end != nullptr && *end == '\0';
        return value;
    }
    std::string Text()
    {
        const double length = Number();
        if (!ok || length < 0 || at + static_cast<size_t>(length) > data.size())
        {
            ok = false;
            return std::string();
        }
        std::string text = data.substr(at, static_cast<size_t>(length));
        at += static_cast<size_t>(length);
        return text;
    }
};

std::string Encode(const SBotResult& result)
{
    std::string out;
    PutNumber(out, result.outcome);
    PutText(out, result.ending);
    PutNumber(out, result.chapter);
    PutNumber(out, result.step);
    PutText(out, result.cause);
    PutText(out, result.report);
    PutNumber(out, static_cast<double>(result.frames));
    PutNumber(out, result.seconds);
    PutNumber(out, static_cast<double>(result.road.size()));
    for (const std::string& line : result.road)
        PutText(out, line);
    PutNumber(out, static_cast<double>(result.chapterTimes.size()));
    for (const SBotResult::SChapterTime& time : result.chapterTimes)
    {
        PutNumber(out, time.chapter);
        PutNumber(out, static_cast<double>(time.frame));
        PutNumber(out, time.seconds);
    }
    return out;
}

bool Decode(const std::string& data, SBotResult& result)
{
    SReader in{data};
    result.outcome = static_cast<SBotResult::EOutcome>(static_cast<int>(in.Number()));
    result.ending = in.Text();
    result.chapter = static_cast<int>(in.Number());
    result.step = static_cast<int>(in.Number());
    result.cause = in.Text();
    result.report = in.Text();
    result.frames = static_cast<long long>(in.Number());
    result.seconds = in.Number();
    const size_t roadLines = static_cast<size_t>(in.Number());
    for (size_t i = 0; in.ok && i < roadLines; ++i)
        result.road.push_back(in.Text());
    const size_t chapters = static_cast<size_t>(in.Number());
    for (size_t i = 0; in.ok && i < chapters; ++i)
    {
        SBotResult::SChapterTime time;
        time.chapter = static_cast<int>(in.Number());
        time.frame = static_cast<long long>(in.Number());
        time.seconds = in.Number();
        result.chapterTimes.push_back(time);
    }
    return in.ok && in.at == data.size();
}

} // namespace

SBotResult CPlayBot::PlayInChild(const SBotOptions& options, const std::function<void(CPlayBot&)>& prepare)
{
    SBotResult result;
    result.outcome = SBotResult::CRASHED;
    int channel[2];
    if (::pipe(channel) != 0)
    {
        result.cause = std::string("no pipe: ") + std::strerror(errno);
        return result;
    }
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child < 0)
    {
        result.cause = std::string("no child process: ") + std::strerror(errno);
        ::close(channel[0]);
        ::close(channel[1]);
        return result;
    }
    if (child == 0)
    {
        ::close(channel[0]);
        auto send = [&channel](const std::string& data) {
            size_t written = 0;
            while (written < data.size())
            {
                const ssize_t count = ::write(channel[1], data.data() + written, data.size() - written);
                if (count <= 0)
                    break;
                written += static_cast<size_t>(count);
            }
        };
        SBotResult played;
        {
            CPlayBot bot(options);
            const bool booted = bot.Boot();
            // Where the game's output goes, first: should the game crash, that is all there is.
            std::string first;
            PutText(first, bot.GetOutputFile());
            send(first);
            if (booted && prepare)
                prepare(bot);
            played = bot.Play();
        }
        send(Encode(played));
        ::close(channel[1]);
        std::fflush(nullptr);
        ::_exit(0);
    }
    ::close(channel[1]);
    std::string data;
    char buffer[65536];
    for (;;)
    {
        const ssize_t count = ::read(channel[0], buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        data.append(buffer, static_cast<size_t>(count));
    }
    ::close(channel[0]);
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    SReader in{data};
    const std::string outputFile = in.Text();
    if (!in.ok || !Decode(data.substr(in.at), result))
    {
        result = SBotResult();
        result.outcome = SBotResult::CRASHED;
        result.cause = WIFSIGNALED(status) ? "the game's process ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                                                 strsignal(WTERMSIG(status)) + ")"
                                           : "the game's process ended without a result (exit status " +
                                                 std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        // The game never cleaned up after itself: its last words, then its folder.
        std::ifstream output(outputFile);
        std::deque<std::string> last;
        for (std::string line; std::getline(output, line);)
        {
            last.push_back(line);
            if (last.size() > COutputCapture::RECENT_LINES)
                last.pop_front();
        }
        std::ostringstream report;
        report << "CRASHED: " << result.cause << "\n";
        WriteList(report, "the last lines printed", last);
        result.report = report.str();
        if (!outputFile.empty())
        {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(outputFile).parent_path(), ignored);
        }
    }
    return result;
}

bool SBotResult::Succeeded(const std::string& askedEnding) const
{
    return outcome == UNTIL_REACHED || (outcome == ENDING_REACHED && ending == askedEnding);
}

std::string SBotResult::Summary() const
{
    std::ostringstream out;
    switch (outcome)
    {
    case ENDING_REACHED:
        out << "ENDING REACHED: the " << ending << " ending\n";
        break;
    case UNTIL_REACHED:
        out << "STEP REACHED: chapter " << chapter << ", step " << step << "\n";
        break;
    case STALLED:
        out << report;
        break;
    case OUT_OF_FRAMES:
        out << "OUT OF FRAMES at chapter " << chapter << ", step " << step << "\n" << report;
        break;
    case BOOT_FAILED:
        out << "BOOT FAILED: " << cause << "\n";
        break;
    case CRASHED:
        out << (report.empty() ? "CRASHED: " + cause + "\n" : report);
        break;
    }
    out << "frames: " << frames << ", wall time: " << seconds << " s";
    if (seconds > 0.0 && frames > 0)
        out << " (" << static_cast<long long>(static_cast<double>(frames) / seconds) << " frames per second)";
    out << "\n";
    return out.str();
}

CPlayBot::CPlayBot(SBotOptions options)
    : _options(std::move(options))
    , _random(_options.seed)
    , _booted(false)
    , _finished(false)
    , _frame(0)
    , _startTime(0.0)
    , _acting(false)
    , _actionFrame(0)
    , _nextDecision(0)
    , _lastChange(0)
    , _quietSince(0)
    , _lockedSince(0)
    , _chapter(-1)
    , _step(-1)
    , _lastStoryChapter(-1)
    , _fighting(false)
    , _sawVictory(false)
    , _sawDefeat(false)
{
}

CPlayBot::~CPlayBot()
{
    // The game goes before the capture, so that what it prints at exit is still taken.
    _harness.reset();
    _capture.reset();
}

bool CPlayBot::Boot()
{
    if (!_road.Load(_options.roadFile, &_bootError))
        return false;
    _harness = std::make_unique<CGameHarness>();
    // Beside the run's folders, so that it goes with them.
    _outputFile = std::filesystem::path(_harness->GetWritableFolder() + "../Output.txt").lexically_normal().string();
    _capture = std::make_unique<COutputCapture>(_outputFile);
    if (!_harness->Launch(_options.seed))
    {
        _bootError = "the start-up reported failure";
        return false;
    }
    _booted = true;
    return true;
}

void CPlayBot::Print(const std::string& line)
{
    if (_capture)
        _capture->Print(line + "\n");
}

SBotResult CPlayBot::Play()
{
    SBotResult result;
    if (!_booted)
    {
        result.outcome = SBotResult::BOOT_FAILED;
        result.cause = _bootError.empty() ? "not booted" : _bootError;
        return result;
    }
    _startTime = Now();
    _fingerprint = Fingerprint(Snapshot());
    _lastChange = _quietSince = _lockedSince = _frame;
    while (PlayFrame(result))
    {
    }
    result.frames = _frame;
    result.seconds = Now() - _startTime;
    result.chapter = _chapter;
    result.step = _step;
    return result;
}

SGameSnapshot CPlayBot::Snapshot() const
{
    return TakeSnapshot(_harness->GetGameManager());
}

void CPlayBot::Stop(SBotResult& result, SBotResult::EOutcome outcome, const std::string& cause,
                    const std::string& report)
{
    result.outcome = outcome;
    result.cause = cause;
    result.report = report;
    _finished = true;
}

bool CPlayBot::ReadOutput(std::string& errorLine)
{
    bool error = false;
    for (const std::string& line : _capture->TakeLines())
    {
        if (_options.echoGame)
            Print("  | " + line);
        if (!error && IsErrorLine(line))
        {
            errorLine = line;
            error = true;
        }
    }
    return error;
}

void CPlayBot::NoteRoad(SBotResult& result, const std::string& line)
{
    result.road.push_back(line);
    if (_options.printRoad)
        Print(line);
}

void CPlayBot::FollowStory(SBotResult& result)
{
    CGameManager* manager = _harness->GetGameManager();
    CPlot* plot = manager->GetPlot();
    const int chapter = plot->GetChapter();
    const int step = plot->GetStep();
    if (chapter != _chapter || step != _step)
    {
        if (chapter != _chapter)
            result.chapterTimes.push_back({chapter, _frame, Now() - _startTime});
        if (_chapter >= 0 && _chapter != 8)
            _lastStoryChapter = _chapter;
        _chapter = chapter;
        _step = step;
        CPlace* place = manager->GetPlayer()->GetCurrentLocation();
        NoteRoad(result, "step " + StepText(chapter, step) + (place != nullptr ? " at " + place->GetName() : ""));
    }

    // A trade shows once its press is over: what changed hands of what the road asked for.
    if (!_pendingTradeLine.empty() && !_acting && _pendingTrade != nullptr)
    {
        CPlayer* player = manager->GetPlayer();
        std::string given;
        std::string received;
        for (const std::string& name : _pendingTrade->give)
            given += player->HasItem(name) ? "" : (given.empty() ? "" : ", ") + name;
        for (const std::string& name : _pendingTrade->take)
            received += player->HasItem(name) ? (received.empty() ? "" : ", ") + name : "";
        NoteRoad(result, _pendingTradeLine + ": handed over " + (given.empty() ? "nothing asked" : given) +
                             "; received " + (received.empty() ? "nothing asked" : received));
        _pendingTradeLine.clear();
        _pendingTrade = nullptr;
    }

    // The fights: their start, and how they ended.
    CEncounter* encounter = manager->GetEncounter();
    CEncounterWidget* screen = manager->GetGuiMainScene()->GetEncounterWidget();
    if (encounter->IsActive())
    {
        if (!_fighting)
        {
            _fighting = true;
            _sawVictory = _sawDefeat = false;
        }
        _enemy = encounter->GetCurrentEnemy()->GetInstanceOfName();
        if (screen != nullptr)
        {
            _sawVictory = _sawVictory || IsOnScreen(screen->GetVictoryAnim()) ||
                          IsOnScreen(screen->GetBloodyVictoryAnim()) || IsOnScreen(screen->GetKillWidget());
            _sawDefeat = _sawDefeat || IsOnScreen(screen->GetDefeatAnim()) || IsOnScreen(screen->GetAmbushDefeatAnim());
        }
        if (manager->GetPlayer()->Defeated())
            _sawDefeat = true;
    }
    else if (_fighting)
    {
        _fighting = false;
        const char* how = _sawDefeat ? "lost" : _sawVictory ? "won" : "ended";
        NoteRoad(result, std::string("fight ") + how + " against " + _enemy + " at " + StepText(chapter, step));
    }

    if (chapter == 8 && result.ending.empty())
    {
        // Chapter 8 is the state after an ending; the chapter it came from says which.
        result.ending = _lastStoryChapter == 7   ? "ordinary"
                        : _lastStoryChapter == 1 ? "alternate"
                                                 : "unknown (chapter 8 after chapter " + std::to_string(_lastStoryChapter) + ")";
        NoteRoad(result, "the " + result.ending + " ending");
        Stop(result, SBotResult::ENDING_REACHED, "the " + result.ending + " ending", std::string());
        return;
    }
    if (_options.untilChapter >= 0 &&
        (chapter > _options.untilChapter || (chapter == _options.untilChapter && step >= _options.untilStep)))
    {
        Stop(result, SBotResult::UNTIL_REACHED, "reached " + StepText(chapter, step), std::string());
    }
}

bool CPlayBot::PlayFrame(SBotResult& result)
{
    if (_frameHook)
        _frameHook();
    std::string errorLine;
    if (ReadOutput(errorLine))
    {
        const std::string cause = "the game printed \"" + errorLine + "\"";
        Stop(result, SBotResult::STALLED, cause, StallReport(cause, Snapshot()));
        return false;
    }
    FollowStory(result);
    if (_finished)
        return false;
    if (_frame >= _options.frameLimit)
    {
        const std::string cause = "the run took more than " + std::to_string(_options.frameLimit) + " frames";
        Stop(result, SBotResult::OUT_OF_FRAMES, cause, StallReport(cause, Snapshot()));
        return false;
    }

    bool hasSomethingToPress = _acting;
    if (!_acting && _frame >= _nextDecision)
    {
        SAction action;
        _refusals.clear();
        if (Decide(action))
        {
            _action = action;
            _acting = true;
            _actionFrame = 0;
            hasSomethingToPress = true;
        }
    }
    else if (!_acting)
    {
        hasSomethingToPress = true; // still settling after the last action
    }
    if (_acting)
        Act();

    _harness->Step(1);
    ++_frame;

    const SGameSnapshot snapshot = Snapshot();
    const std::string fingerprint = Fingerprint(snapshot);
    if (fingerprint != _fingerprint)
    {
        _fingerprint = fingerprint;
        _lastChange = _quietSince = _lockedSince = _frame;
        return true;
    }
    const bool running = snapshot.AnyAnimation() || snapshot.AnyRunnableHead();
    if (running || hasSomethingToPress)
        _quietSince = _frame;
    if (running || !snapshot.AnyQueueLocked())
        _lockedSince = _frame;

    std::string locked;
    for (const SGameSnapshot::SQueue& queue : snapshot.queues)
    {
        if (queue.locks > 0)
            locked += (locked.empty() ? "" : ", ") + queue.name + " (" + std::to_string(queue.locks) + ")";
    }
    const std::string window = std::to_string(_options.stallFrames) + " frames";
    std::string cause;
    if (_frame - _quietSince >= _options.stallFrames)
    {
        cause = "nothing to press and nothing running for " + window +
                (locked.empty() ? std::string() : "; locked: " + locked);
    }
    else if (_frame - _lockedSince >= _options.stallFrames)
    {
        cause = "queue " + locked + " stays locked with nothing running for " + window +
                (_lastAction.empty() ? std::string() : ", though the bot pressed: " + _lastAction);
    }
    else if (_frame - _lastChange >= _options.noChangeFrames)
    {
        cause = "nothing changed for " + std::to_string(_options.noChangeFrames) + " frames";
    }
    if (!cause.empty())
    {
        Stop(result, SBotResult::STALLED, cause, StallReport(cause, snapshot));
        return false;
    }
    return true;
}

std::string CPlayBot::Fingerprint(const SGameSnapshot& snapshot) const
{
    std::ostringstream out;
    out << snapshot.chapter << '.' << snapshot.step << '.' << snapshot.locationCounter << '|' << snapshot.location;
    for (const std::string& next : snapshot.nextLocations)
        out << ',' << next;
    for (const std::string& widget : snapshot.shownWidgets)
        out << '|' << widget;
    for (const SGameSnapshot::SQueue& queue : snapshot.queues)
        out << '|' << queue.locks << ':' << queue.events << ':' << queue.head;
    CGameManager* manager = _harness->GetGameManager();
    CPlayer* player = manager->GetPlayer();
    out << "|items";
    if (CInventory* inventory = player->GetInventory())
    {
        for (int type = 0; type < CInventory::ItemTypeCount; ++type)
            out << ',' << inventory->CountItems(static_cast<EItemType>(type));
    }
    out << "|" << player->GetCurrency() << '|' << (player->GetWeaponItem() ? player->GetWeaponItem()->GetName() : "")
        << '|' << (player->GetGarbItem() ? player->GetGarbItem()->GetName() : "") << '|'
        << (player->GetAccessoryItem() ? player->GetAccessoryItem()->GetName() : "") << '|'
        << player->GetSlottedCombatSkillCount();
    CEncounter* encounter = manager->GetEncounter();
    if (encounter->IsActive())
    {
        out << "|fight " << encounter->GetPlayerTurn() << ',' << encounter->GetEnemyTurn();
        for (CCombatSkill& skill : encounter->GetCombatSkillsSlots())
            out << ',' << (skill.IsInstantiated() ? skill.GetInstanceOfName() : "");
    }
    CMainScene* scene = manager->GetGuiMainScene();
    if (CEncounterWidget* screen = scene->GetEncounterWidget())
        out << "|selected " << screen->GetSelectedSkill();
    if (CDialogueWidget* dialogue = scene->GetDialogueWidget())
        out << "|prompt " << dialogue->GetCurrentPrompt() << (dialogue->IsPaused() ? " paused" : "");
    return out.str();
}

std::string CPlayBot::StallReport(const std::string& cause, const SGameSnapshot& snapshot) const
{
    std::ostringstream out;
    out << "STALL at chapter " << snapshot.chapter << ", step " << snapshot.step << ": " << cause << "\n";
    out << snapshot.Describe();
    out << "  the bot's last action: " << (_lastAction.empty() ? "none" : _lastAction) << "\n";
    WriteList(out, "what the bot could not press", _refusals);
    WriteList(out, "the last lines printed", _capture->GetRecentLines());
    return out.str();
}

// ---- Acting --------------------------------------------------------------------------------

void CPlayBot::Act()
{
    std::string refusal;
    const int hold = std::max(1, _options.holdFrames);
    if (_actionFrame == 0)
    {
        if (!_harness->Press(_action.node, &refusal))
        {
            _refusals.push_back(_action.what + ": " + refusal);
            _acting = false;
            return;
        }
        _lastAction = _action.what;
        if (_options.echoGame)
            Print("  > " + _action.what);
    }
    else if (_action.drag && _actionFrame <= hold)
    {
        // The pointer travels to the target over the held frames, as a hand would.
        const float t = static_cast<float>(_actionFrame) / static_cast<float>(hold);
        const cocos2d::Vec2 point(_action.startX + (_action.targetX - _action.startX) * t,
                                  _action.startY + (_action.targetY - _action.startY) * t);
        _harness->MovePressed(point, &refusal);
    }
    if (_actionFrame >= hold)
    {
        _harness->Release(&refusal);
        _acting = false;
        _nextDecision = _frame + _options.settleFrames;
        return;
    }
    ++_actionFrame;
}

bool CPlayBot::TryNode(cocos2d::Node* node, const std::string& what, SAction& action)
{
    const std::string why = _harness->WhyUntappable(node);
    if (!why.empty())
    {
        _refusals.push_back(what + ": " + why);
        return false;
    }
    action = SAction();
    action.node = node;
    action.what = what;
    return true;
}

bool CPlayBot::Try(CWidget* widget, const std::string& what, SAction& action)
{
    const std::string why = _harness->WhyUntappable(widget);
    if (!why.empty())
    {
        _refusals.push_back(what + ": " + why);
        return false;
    }
    return TryNode(CGameHarness::GetTouchNode(widget), what, action);
}

bool CPlayBot::TryDrag(cocos2d::Node* from, cocos2d::Node* to, const std::string& what, SAction& action)
{
    if (to == nullptr)
    {
        _refusals.push_back(what + ": no target to drop on");
        return false;
    }
    const cocos2d::Vec2 target = CGameHarness::GetTapPoint(to);
    if (!CGameHarness::IsInsideDesignArea(target))
    {
        _refusals.push_back(what + ": the target lies outside the design area");
        return false;
    }
    if (!TryNode(from, what, action))
        return false;
    const cocos2d::Vec2 start = CGameHarness::GetTapPoint(from);
    action.drag = true;
    action.startX = start.x;
    action.startY = start.y;
    action.targetX = target.x;
    action.targetY = target.y;
    return true;
}

// ---- Choosing ------------------------------------------------------------------------------

const SBotNeed* CPlayBot::Need(SBotNeed::EKind kind) const
{
    CPlot* plot = _harness->GetGameManager()->GetPlot();
    return _road.Find(_options.ending, plot->GetChapter(), plot->GetStep(), kind);
}

int CPlayBot::ChooseDestination(const std::vector<std::string>& offered)
{
    if (offered.empty())
        return -1;
    if (const SBotNeed* need = Need(SBotNeed::TRAVEL))
    {
        for (const std::string& wanted : need->values)
        {
            const auto found = std::find(offered.begin(), offered.end(), wanted);
            if (found != offered.end())
                return static_cast<int>(found - offered.begin());
        }
    }
    return static_cast<int>(_random() % offered.size());
}

bool CPlayBot::Decide(SAction& action)
{
    // A player waits for what is appearing or going away before he reaches for the mouse.
    for (const std::string& widget : Snapshot().shownWidgets)
    {
        if (widget.find(" (showing)") != std::string::npos || widget.find(" (hiding)") != std::string::npos)
        {
            _refusals.push_back("waiting for " + widget);
            return false;
        }
    }
    // Topmost first: the popups over everything, then the menu that holds the game, the screens.
    if (OnPopups(action))
        return true;
    CMainMenuWidget* menu = _harness->GetMainScene()->GetMainMenuWidget();
    if (IsOnScreen(menu))
        return OnMainMenu(action);
    return OnMerchant(action) || OnEquipment(action) || OnSkills(action) || OnMenuScreens(action) ||
           OnDialogue(action) || OnFight(action) || OpenScreenFor(action) || OnGlowing(action) ||
           OnExploration(action);
}

bool CPlayBot::OnPopups(SAction& action)
{
    CMainScene* scene = _harness->GetMainScene();
    CTextBubbleWidget* bubble = scene->GetTextBubbleWidget();
    if (IsOnScreen(bubble) && bubble->IsCloseCallbackRegistered())
        return Try(bubble, "close the text bubble", action);

    for (CWidget* popup : {static_cast<CWidget*>(scene->GetQuestPopupWidget()),
                           static_cast<CWidget*>(scene->GetAchievementPopupWidget()),
                           static_cast<CWidget*>(scene->GetDeathPopupWidget())})
    {
        if (IsOnScreen(popup))
            return Try(popup, "close the " + popup->GetNodeName(), action);
    }

    if (CTextPopupWidget* popup = scene->GetTextPopupWidget(); IsOnScreen(popup))
    {
        // In answer mode its buttons show; in touch mode a tap anywhere on it goes on.
        if (_harness->WhyUntappable(popup->GetAcceptButton()).empty())
            return Try(popup->GetAcceptButton(), "accept the text popup", action);
        return Try(popup, "tap the text popup", action);
    }

    if (CQuestionWidget* question = scene->GetQuestionWidget(); IsOnScreen(question))
    {
        const SBotNeed* need = Need(SBotNeed::ANSWER);
        const bool no = need != nullptr && need->values[0] == "no";
        return Try(no ? question->GetNoButton() : question->GetYesButton(), no ? "answer no" : "answer yes", action);
    }

    for (CWidget* popup : {static_cast<CWidget*>(scene->GetItemOutcomeResultWidget()),
                           static_cast<CWidget*>(scene->GetPlaceOutcomeResultWidget()),
                           static_cast<CWidget*>(scene->GetSkillOutcomeResultWidget()),
                           static_cast<CWidget*>(scene->GetMultipleItemsWidget()),
                           static_cast<CWidget*>(scene->GetStoryWidget())})
    {
        if (IsOnScreen(popup))
            return Try(popup, "close the " + popup->GetNodeName(), action);
    }

    if (CMultiplePlacesOutcomeWidget* places = scene->GetMultiplePlacesWidget(); IsOnScreen(places))
    {
        std::vector<std::string> names;
        for (CPlace* place : places->GetPlaces())
            names.push_back(place != nullptr ? place->GetName() : std::string());
        const int choice = ChooseDestination(names);
        if (choice < 0 || !IsShown(places))
            return false;
        return TryNode(places->GetPanel(choice), "choose the place " + names[static_cast<size_t>(choice)], action);
    }

    if (CRestartReplayWidget* restart = scene->GetRestartReplayWidget(); IsOnScreen(restart))
        return Try(restart->GetReplayButton(), "replay the fight", action);
    return false;
}

bool CPlayBot::OnFight(SAction& action)
{
    CGameManager* manager = _harness->GetGameManager();
    CEncounterWidget* screen = manager->GetGuiMainScene()->GetEncounterWidget();
    CEncounter* encounter = manager->GetEncounter();
    if (!IsOnScreen(screen) || !encounter->IsActive())
        return false;
    if (IsOnScreen(screen->GetKillWidget()))
        return Try(screen->GetKillWidget()->GetButton(), "press the kill button", action);
    if (!encounter->IsPlayerTurn() || screen->AreCombatSkillsLocked())
        return false;

    // The offered skills, best first by what their previews deal (or the least, or the named one
    // first, as the road wants): the first the player can press is the one.
    const SBotNeed* need = Need(SBotNeed::FIGHT);
    const std::string wish = need != nullptr ? need->values[0] : "win";
    struct SCandidate
    {
        int slot;
        long long score;
    };
    std::vector<SCandidate> candidates;
    for (int slot = 0; slot < CEncounterWidget::SKILL_BUTTON_COUNT; ++slot)
    {
        CCombatSkillButton* button = screen->GetCombatSkillButton(slot);
        CCombatSkill& skill = encounter->GetCombatSkillsSlots()[static_cast<size_t>(slot)];
        if (button == nullptr || !skill.IsInstantiated() || button->IsLocked())
            continue;
        SCombatSkillTest test;
        encounter->TestCombatSkill(slot, test);
        // Expected damage in hundredths: a skill that may fizzle deals less on average.
        const long long damage = static_cast<long long>(test.FortitudeDamage + test.DefenseDamage + test.WillpowerDamage) *
                                 (100 - test.FizzleChance);
        long long score = wish == "lose" ? -damage : damage;
        if (wish != "win" && wish != "lose")
            score = skill.GetInstanceOfName() == wish ? 1 : 0;
        candidates.push_back({slot, score});
    }
    if (candidates.empty())
    {
        _refusals.push_back("the fight against " + encounter->GetCurrentEnemy()->GetInstanceOfName() +
                            " offers no skill to use");
        return false;
    }
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const SCandidate& a, const SCandidate& b) { return a.score > b.score; });
    CSkillPromptWidget* prompt = screen->GetSkillPrompt();
    for (const SCandidate& candidate : candidates)
    {
        CCombatSkillButton* button = screen->GetCombatSkillButton(candidate.slot);
        if (button->IsPushing() || button->IsDisplacing())
            return false;
        const std::string name =
            encounter->GetCombatSkillsSlots()[static_cast<size_t>(candidate.slot)].GetInstanceOfName() + " (" +
            button->GetNodeName() + ")";
        // The first press shows the preview, the second on the same button uses the skill.
        const bool selected = screen->GetSelectedSkill() == candidate.slot;
        if (selected && !IsShown(prompt))
            return false;
        if (Try(button, (selected ? "use the skill " : "choose the skill ") + name, action))
            return true;
    }
    return false;
}

bool CPlayBot::OnDialogue(SAction& action)
{
    CDialogueWidget* dialogue = _harness->GetMainScene()->GetDialogueWidget();
    if (!IsOnScreen(dialogue))
        return false;
    if (IsOnScreen(dialogue->GetKillWidget()))
        return Try(dialogue->GetKillWidget()->GetButton(), "press the dialogue's kill button", action);
    if (dialogue->IsPaused() && OpenScreenFor(action))
        return true;
    if (!IsShown(dialogue))
        return false;
    return Try(dialogue, "go on with the dialogue", action);
}

bool CPlayBot::OnEquipment(SAction& action)
{
    CMainScene* scene = _harness->GetMainScene();
    CEquipmentWidget* equipment = scene->GetEquipmentWidget();
    if (!IsOnScreen(equipment))
        return false;
    if (!IsShown(equipment))
        return false;
    CPlayer* player = _harness->GetGameManager()->GetPlayer();
    if (const SBotNeed* need = Need(SBotNeed::EQUIP))
    {
        CItem* item = _harness->GetGameManager()->GetItemsManager()->Get(need->values[0]);
        const bool equipped = item != nullptr && (item == player->GetWeaponItem() || item == player->GetGarbItem() ||
                                                  item == player->GetAccessoryItem());
        if (item != nullptr && !equipped && player->HasItem(item->GetName()))
        {
            CEquipmentSlot* slot = item->GetType() == ITEM_TYPE_WEAPON ? equipment->GetWeaponSlot()
                                   : item->GetType() == ITEM_TYPE_GARB ? equipment->GetArmorSlot()
                                                                        : equipment->GetAccessorySlot();
            cocos2d::Node* panel = ItemTileNode(equipment->GetListWidget(), item);
            if (panel == nullptr)
            {
                _refusals.push_back("equip " + item->GetName() + ": no tile of it in the item list");
                return false;
            }
            return TryDrag(panel, slot != nullptr ? slot->GetPanel() : nullptr,
                           "drag " + item->GetName() + " onto its equipment slot", action);
        }
    }
    CBottomPanelWidget* panel = scene->GetBottomPanelWidget();
    return panel != nullptr && IsOnScreen(panel->GetXButton()) &&
           Try(panel->GetXButton(), "leave the equipment screen", action);
}

bool CPlayBot::OnSkills(SAction& action)
{
    CMainScene* scene = _harness->GetMainScene();
    CSkillsWidget* skills = scene->GetSkillsWidget();
    if (!IsShown(skills))
        return false;
    CPlayer* player = _harness->GetGameManager()->GetPlayer();
    // The screen lets the player go only with every combat slot filled; the road may ask for it too.
    const bool fill = Need(SBotNeed::SLOT_SKILLS) != nullptr || !skills->IsHideable();
    if (fill && player->GetSlottedCombatSkillCount() < CPlayer::CombatSkillSlotCount)
    {
        if (skills->GetSkillMode() != SKILL_TYPE_COMBAT)
            return Try(skills->GetTab(SKILL_TYPE_COMBAT).button, "show the combat skills", action);
        cocos2d::Node* emptySlot = nullptr;
        for (CSkillSlot* slot : skills->GetCombatSkillSlots()->GetSlots())
        {
            if (slot != nullptr && slot->GetSkillInfo().empty)
            {
                emptySlot = slot->GetRootNode();
                break;
            }
        }
        for (SSkillTile* tile : skills->GetSkillListWidget()->GetTiles())
        {
            cocos2d::Node* icon = tile->node != nullptr ? tile->node->getChildByName("Icon") : nullptr;
            cocos2d::Node* panel = icon != nullptr ? icon->getChildByName("TouchPanel") : nullptr;
            if (panel != nullptr && emptySlot != nullptr &&
                TryDrag(panel, emptySlot, "drag the skill " + tile->info.name + " into an empty combat slot", action))
                return true;
        }
        _refusals.push_back("fill the combat slots: no skill of the list can be dragged into an empty slot");
        return false;
    }
    CBottomPanelWidget* panel = scene->GetBottomPanelWidget();
    return panel != nullptr && IsOnScreen(panel->GetXButton()) && Try(panel->GetXButton(), "leave the skills screen", action);
}

bool CPlayBot::OnMerchant(SAction& action)
{
    CMerchantWidget* merchant = _harness->GetMainScene()->GetMerchantWidget();
    if (!IsShown(merchant))
        return false;
    CGameManager* manager = _harness->GetGameManager();
    CPlayer* player = manager->GetPlayer();
    CPlot* plot = manager->GetPlot();
    const std::string merchantName = merchant->GetMerchant() != nullptr ? merchant->GetMerchant()->GetName() : "";
    const std::string tradeKey = merchantName + " at " + StepText(plot->GetChapter(), plot->GetStep());
    const SBotNeed* need = Need(SBotNeed::TRADE);
    if (need != nullptr && _tradesDone.count(tradeKey) == 0)
    {
        CTradeWidget* playerTable = merchant->GetPlayerTradeWidget();
        CTradeWidget* merchantTable = merchant->GetMerchantTradeWidget();
        auto emptySlot = [](CTradeWidget* table) -> cocos2d::Node* {
            for (int slot = 0; slot < table->GetSlotCount(); ++slot)
            {
                if (table->GetItem(slot) == nullptr && table->GetSlot(slot) != nullptr)
                    return table->GetSlot(slot)->GetPanel();
            }
            return nullptr;
        };
        for (const std::string& name : need->give)
        {
            CItem* item = manager->GetItemsManager()->Get(name);
            if (item == nullptr || !player->HasItem(name) || playerTable->CountItem(item) > 0)
                continue;
            cocos2d::Node* tile = ItemTileNode(merchant->GetListWidget(), item);
            if (tile == nullptr)
            {
                // The list shows one kind of item at a time: the filter of this one first.
                CButtonWidget* filter = item->GetType() == ITEM_TYPE_VALUABLE ? merchant->GetValuablesButton()
                                        : item->GetType() == ITEM_TYPE_MISC   ? merchant->GetMiscButton()
                                                                              : merchant->GetUsefulItemsButton();
                return Try(filter, "show the kind of " + name + " in the item list", action);
            }
            return TryDrag(tile, emptySlot(playerTable), "offer " + name + " to " + merchantName, action);
        }
        for (const std::string& name : need->take)
        {
            CWaresWidget* wares = merchant->GetWaresWidget();
            CItem* item = manager->GetItemsManager()->Get(name);
            if (item == nullptr || merchantTable->CountItem(item) > 0)
                continue;
            for (int slot = 0; slot < CMerchantWidget::WARE_COUNT; ++slot)
            {
                if (wares->GetItem(slot) == item && wares->GetSlot(slot) != nullptr)
                    return TryDrag(wares->GetSlot(slot)->GetPanel(), emptySlot(merchantTable),
                                   "take " + name + " from " + merchantName, action);
            }
            _refusals.push_back("take " + name + ": " + merchantName + " does not offer it");
        }
        if (playerTable->GetItemCount() + merchantTable->GetItemCount() > 0)
        {
            if (playerTable->GetCurrencyTotal() < merchantTable->GetCurrencyTotal() &&
                _harness->WhyUntappable(merchant->GetPlayerPayButton()).empty())
                return Try(merchant->GetPlayerPayButton(), "pay the difference", action);
            if (Try(merchant->GetTradeButton(), "trade with " + merchantName, action))
            {
                _tradesDone.insert(tradeKey);
                _pendingTradeLine = "trade with " + merchantName + " at " + StepText(plot->GetChapter(), plot->GetStep());
                _pendingTrade = need;
                return true;
            }
            return false;
        }
    }
    return Try(merchant->GetAcceptButton(), "leave " + (merchantName.empty() ? "the merchant" : merchantName), action);
}

bool CPlayBot::OnMenuScreens(SAction& action)
{
    CMainScene* scene = _harness->GetMainScene();
    for (CWidget* screen : {static_cast<CWidget*>(scene->GetValuablesWidget()),
                            static_cast<CWidget*>(scene->GetAchievementsWidget())})
    {
        if (!IsShown(screen))
            continue;
        CBottomPanelWidget* panel = scene->GetBottomPanelWidget();
        return panel != nullptr && Try(panel->GetXButton(), "leave the " + screen->GetNodeName(), action);
    }
    return false;
}

bool CPlayBot::OpenScreenFor(SAction& action)
{
    CGameManager* manager = _harness->GetGameManager();
    CBottomPanelWidget* panel = manager->GetGuiMainScene()->GetBottomPanelWidget();
    if (panel == nullptr)
        return false;
    if (const SBotNeed* need = Need(SBotNeed::EQUIP))
    {
        CPlayer* player = manager->GetPlayer();
        CItem* item = manager->GetItemsManager()->Get(need->values[0]);
        const bool equipped = item != nullptr && (item == player->GetWeaponItem() || item == player->GetGarbItem() ||
                                                  item == player->GetAccessoryItem());
        if (item != nullptr && !equipped && player->HasItem(item->GetName()))
            return Try(panel->GetEquipmentButton(), "open the equipment screen to equip " + item->GetName(), action);
    }
    return false;
}

bool CPlayBot::OnGlowing(SAction& action)
{
    // A glow is the tutorial's way of pointing at what to press next.
    std::vector<CWidget*> pending;
    for (const auto& entry : ListTopLevelWidgets(_harness->GetMainScene()))
    {
        if (entry.second->IsVisible())
            pending.push_back(entry.second);
    }
    while (!pending.empty())
    {
        CWidget* widget = pending.back();
        pending.pop_back();
        if (widget->IsGlowing() && IsShown(widget) && _harness->WhyUntappable(widget).empty())
            return Try(widget, "press the glowing " + widget->GetNodeName(), action);
        for (CWidget* child : widget->GetChildren())
        {
            if (child != nullptr && child->IsVisible())
                pending.push_back(child);
        }
    }
    return false;
}

bool CPlayBot::OnExploration(SAction& action)
{
    CMainScene* scene = _harness->GetMainScene();
    if (CExplorationWidgetSingle* single = scene->GetExplorationSingleWidget(); IsShown(single))
        return Try(single->GetButton(), "travel to the one location offered", action);

    CExplorationWidget* exploration = scene->GetExplorationWidget();
    if (!IsShown(exploration))
        return false;
    if (IsOnScreen(exploration->GetCButton()))
    {
        CPlace* place = exploration->GetCButton()->GetPlaceRef();
        return Try(exploration->GetCButton(), "travel to " + (place != nullptr ? place->GetName() : "the special place"),
                   action);
    }
    std::vector<CLocationButton*> buttons;
    std::vector<std::string> names;
    for (CLocationButton* button : {exploration->GetAButton(), exploration->GetBButton()})
    {
        if (IsShown(button) && button->GetPlaceRef() != nullptr)
        {
            buttons.push_back(button);
            names.push_back(button->GetPlaceRef()->GetName());
        }
    }
    const int choice = ChooseDestination(names);
    if (choice < 0)
        return false;
    return Try(buttons[static_cast<size_t>(choice)], "travel to " + names[static_cast<size_t>(choice)], action);
}

bool CPlayBot::OnMainMenu(SAction& action)
{
    CMainMenuWidget* menu = _harness->GetMainScene()->GetMainMenuWidget();
    if (!IsShown(menu))
        return false;
    return Try(menu->GetPlayButton(), "start a new game", action);
}
