/*
 * Plays the game without a person, frame by frame, and reports how far the story came and why the
 * run ended. PlayInChild does this in a forked process and takes the result back through a pipe,
 * so that a crash of the game ends the child and not the caller. Boot has to succeed before Play,
 * which calls PlayFrame until that returns false. Each frame reads the game's output, follows the
 * story, starts or continues one press and steps the game. It then takes a snapshot, which the
 * next decision reads, and compares a text made from it with the last one to notice a stall.
 */
#include "Support/PlayBot.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "GUI/MainScene.h"
#include "GUI/Widgets/AmbushDefeatAnim.h"
#include "GUI/Widgets/BloodyVictoryAnim.h"
#include "GUI/Widgets/DefeatAnim.h"
#include "GUI/Widgets/DialogueWidget.h"
#include "GUI/Widgets/EncounterKillWidget.h"
#include "GUI/Widgets/EncounterWidget.h"
#include "GUI/Widgets/MainMenuWidget.h"
#include "GUI/Widgets/Merchant/MerchantTradeWidget.h"
#include "GUI/Widgets/Merchant/MerchantWidget.h"
#include "GUI/Widgets/TextBubbleWidget.h"
#include "GUI/Widgets/VictoryAnim.h"
#include "Game/Achievements/Achievement.h"
#include "Game/Achievements/AchievementsManager.h"
#include "Game/Encounter/Encounter.h"
#include "Game/GameManager.h"
#include "Game/Item.h"
#include "Game/Locations/Place.h"
#include "Game/Player/Inventory.h"
#include "Game/Player/Player.h"
#include "Game/Plot/Plot.h"
#include "Game/QuestsManager.h"
#include "Support/ScreenInspector.h"
#include "GUI/Widgets/StatNumberWidget.h"
#include "GUI/Widgets/StatsChangeWidget.h"
#include "cocos2d.h"

namespace {

// Seconds on a clock that does not jump when the system time is set; just the difference between
// two calls means anything.
double Now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// User and system time of the whole process, all its threads together; 2 s and 500000 microseconds
// give 2.5.
double CpuNow()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The lines the game prints when something went wrong that a player would be stuck with.
bool IsErrorLine(const std::string& line)
{
    return line.find("LuaVM error") != std::string::npos || line.find("Layout error") != std::string::npos;
}

// The result's way through the pipe from the child: numbers as text lines, texts as their length
// on a line followed by their bytes.
void PutText(std::string& out, const std::string& text)
{
    // The length lets a text hold line breaks of its own: "a\nb" goes out as "3\na\nb", and the
    // next value starts right behind its last byte.
    out += std::to_string(text.size()) + "\n" + text;
}

void PutNumber(std::string& out, double number)
{
    std::ostringstream text;
    // Seventeen significant digits are enough for a double to come back from its text unchanged.
    text.precision(17);
    text << number;
    out += text.str() + "\n";
}

// Reads back, front to back, what PutText and PutNumber wrote. Once a read fails, ok stays false,
// so a caller can read a run of values and ask once at the end. The data is held by reference and
// must outlive the reader.
struct SReader
{
    const std::string& data;
    size_t at = 0;
    bool ok = true;

    std::string Line()
    {
        // A line without its line break was cut off in transfer and counts as a failure, not as a
        // shorter line.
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
        // strtod by itself gives 0 for an empty line and 12 for "12x"; both are failures here,
        // since the whole line has to be the number.
        ok = ok && !line.empty() && end != nullptr && *end == '\0';
        return value;
    }
    std::string Text()
    {
        const double length = Number();
        // The length is checked against the bytes that are there before the cut, as substr would
        // quietly return less. For "10\nabc" the text would start at 3 and end at 13, past the
        // size of 6, so the read fails.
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

// The order of the values is the whole format: nothing is tagged, so a value added here has to be
// read at the same place in Decode. Each list goes as its count followed by its entries.
std::string Encode(const SBotResult& result)
{
    std::string out;
    PutNumber(out, result.outcome);
    PutText(out, result.ending);
    PutNumber(out, result.chapter);
    PutNumber(out, result.step);
    PutText(out, result.cause);
    PutText(out, result.report);
    // Counts travel as doubles, which hold whole numbers exactly up to 2 to the power of 53.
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
    PutNumber(out, static_cast<double>(result.findings.size()));
    for (const std::string& line : result.findings)
        PutText(out, line);
    PutNumber(out, static_cast<double>(result.screensInspected));
    PutNumber(out, result.cpuSeconds);
    PutNumber(out, static_cast<double>(result.questsCompleted.size()));
    for (const std::string& quest : result.questsCompleted)
        PutText(out, quest);
    PutNumber(out, result.questsTotal);
    return out;
}

// Fills the result in the order Encode wrote it. It returns true when each value could be read and
// no byte is left over, so a mismatch between the two functions shows as a failure. On false the
// result may be partly filled and must not be used.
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
    // The test of ok ends the loop at the first entry that cannot be read, whatever count was
    // announced. The lists below are read the same way.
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
    const size_t findings = static_cast<size_t>(in.Number());
    for (size_t i = 0; in.ok && i < findings; ++i)
        result.findings.push_back(in.Text());
    result.screensInspected = static_cast<long long>(in.Number());
    result.cpuSeconds = in.Number();
    const size_t quests = static_cast<size_t>(in.Number());
    for (size_t i = 0; in.ok && i < quests; ++i)
        result.questsCompleted.push_back(in.Text());
    result.questsTotal = static_cast<int>(in.Number());
    return in.ok && in.at == data.size();
}

} // namespace

std::string CPlayBot::StepText(int chapter, int step)
{
    return std::to_string(chapter) + "." + std::to_string(step);
}

// Asks for the widget's state, where IsOnScreen asks just for its visibility; a null widget passes
// neither.
bool CPlayBot::IsShown(CWidget* widget)
{
    return widget != nullptr && widget->GetState() == CWidget::STATE_SHOWN;
}

bool CPlayBot::IsOnScreen(CWidget* widget)
{
    return widget != nullptr && widget->IsVisible();
}

// The prepare function runs in the child, between Boot and Play and only after a successful Boot.
// What it changes in memory stays in the child, so the caller learns about the run from the
// returned result alone.
SBotResult CPlayBot::PlayInChild(const SBotOptions& options, const std::function<void(CPlayBot&)>& prepare)
{
    SBotResult result;
    // Set before anything can fail, so that a missing pipe or child is reported as a crash with
    // its cause.
    result.outcome = SBotResult::CRASHED;
    int channel[2];
    if (::pipe(channel) != 0)
    {
        result.cause = std::string("no pipe: ") + std::strerror(errno);
        return result;
    }
    // The fork copies the stdio buffers; text left in them could be printed twice, once by each
    // process.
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
        // A write may take fewer bytes than it was given, so the loop goes on with the rest until
        // all of it is sent or a write fails.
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
        // Declared outside the block because the bot is destroyed at its end: the game shuts down
        // and the outputs are restored before the result is sent.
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
        // _exit runs no exit handlers and no static destructors, which the child inherited from
        // its parent and must not run a second time. It does not flush stdio either, hence the
        // flush here.
        std::fflush(nullptr);
        ::_exit(0);
    }
    ::close(channel[1]);
    // The parent has closed its own copy of the write end, so the read below meets the end of the
    // data once the child's copy is gone, whether the child finished or crashed.
    std::string data;
    char buffer[65536];
    for (;;)
    {
        const ssize_t count = ::read(channel[0], buffer, sizeof(buffer));
        // A signal that interrupts the read is not the end of the data.
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        data.append(buffer, static_cast<size_t>(count));
    }
    ::close(channel[0]);
    // The child is waited for after the pipe has been emptied. The other way round, a result
    // larger than the pipe's buffer would leave the child blocked in its write and the parent
    // waiting for it.
    int status = 0;
    while (::waitpid(child, &status, 0) < 0 && errno == EINTR)
    {
    }
    // Two messages lie in the data: the path of the output file, sent right after Boot, and the
    // encoded result, sent at the end. After a crash during play the path is there alone, Decode
    // finds no number and the crash branch has the path it needs.
    SReader in{data};
    const std::string outputFile = in.Text();
    if (!in.ok || !Decode(data.substr(in.at), result))
    {
        // Decode may have filled some members before it failed; they must not show up beside the
        // crash.
        result = SBotResult();
        result.outcome = SBotResult::CRASHED;
        result.cause = WIFSIGNALED(status) ? "the game's process ended by signal " + std::to_string(WTERMSIG(status)) + " (" +
                                                 strsignal(WTERMSIG(status)) + ")"
                                           : "the game's process ended without a result (exit status " +
                                                 std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : -1) + ")";
        // The game never cleaned up after itself: its last words, then its folder.
        std::ifstream output(outputFile);
        // The file is read from the start, but no more than the last RECENT_LINES lines are kept,
        // as many as a stall report shows.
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
        // The path is empty when the child ended before sending it; then there is no folder to
        // remove. Otherwise the run's folder is the one that holds the output file. A failed
        // removal is let pass, so that the crash still gets reported.
        if (!outputFile.empty())
        {
            std::error_code ignored;
            std::filesystem::remove_all(std::filesystem::path(outputFile).parent_path(), ignored);
        }
    }
    return result;
}

// Reaching the asked step counts whatever the ending asked for. An ending has to be the asked one:
// "alternate" reached with "ordinary" asked is no success.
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
    // The report has its own first line with the chapter, the step and the cause, so nothing is
    // put before it.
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
    // Left out when no screen was looked at, since "0 faults" would then read like a result.
    if (screensInspected > 0)
    {
        for (const std::string& line : findings)
            out << "screen fault at " << line << "\n";
        out << "screen faults: " << findings.size() << " on " << screensInspected << " screens looked at\n";
    }
    for (const SStoryFight& fight : storyFights)
        out << "story fight at " << fight.step << " (" << fight.enemy << "): won " << fight.won << ", lost " << fight.lost
            << ", longest run of losses " << fight.longestRun << "\n";
    out << "quests completed: " << questsCompleted.size() << " of " << questsTotal << "\n";
    out << "frames: " << frames << ", wall time: " << seconds << " s";
    // Both rates need a time above zero to divide by; the cast drops the fraction. 12000 frames in
    // 2.5 s give 4800 frames per second.
    if (seconds > 0.0 && frames > 0)
        out << " (" << static_cast<long long>(static_cast<double>(frames) / seconds) << " frames per second)";
    if (cpuSeconds > 0.0 && frames > 0)
        out << ", CPU time: " << cpuSeconds << " s (" << static_cast<long long>(static_cast<double>(frames) / cpuSeconds)
            << " frames per CPU-second)";
    out << "\n";
    return out.str();
}

// The random generator takes its seed from _options, as the parameter has been moved from by then.
// Chapter and step begin at -1, so that the first step FollowStory sees counts as new and no
// chapter is taken to have come before it.
CPlayBot::CPlayBot(SBotOptions options)
    : _options(std::move(options))
    , _random(_options.seed)
    , _booted(false)
    , _finished(false)
    , _frame(0)
    , _startTime(0.0)
    , _startCpu(0.0)
    , _acting(false)
    , _actionFrame(0)
    , _nextDecision(0)
    , _lastChange(0)
    , _quietSince(0)
    , _lockedSince(0)
    , _chapter(-1)
    , _step(-1)
    , _stepSince(0)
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

// Prepares everything the game reads at its start and then launches it. The order matters: the
// capture is open before the launch, so that start-up output is taken, and saves and settings lie
// in the writable folder by then. On failure the reason is in _bootError, which Play turns into a
// BOOT_FAILED result.
bool CPlayBot::Boot()
{
    if (!_road.Load(_options.roadFile, &_bootError))
        return false;
    if (_options.programFolder.empty())
    {
        _harness = std::make_unique<CGameHarness>();
    }
    else
    {
        _harness = std::make_unique<CGameHarness>(std::vector<std::string>{"Galdmere", "--nosound"}, true);
        _harness->UseProgramResources(_options.programFolder);
    }
    // Beside the run's folders, so that it goes with them.
    _outputFile = std::filesystem::path(_harness->GetWritableFolder() + "../Output.txt").lexically_normal().string();
    _capture = std::make_unique<COutputCapture>(_outputFile);
    if (!_options.resumeFolder.empty())
    {
        // With an error code the copy reports a failure as a value, which becomes the boot error,
        // and throws no file system exception.
        std::error_code error;
        std::filesystem::copy(_options.resumeFolder, _harness->GetWritableFolder(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing,
                              error);
        if (error)
        {
            _bootError = "the save folder " + _options.resumeFolder + " cannot be read: " + error.message();
            return false;
        }
    }
    // Written after the save folder was copied, so that the given settings replace a config.sav
    // that came with it.
    if (!_options.settings.empty())
        std::ofstream(_harness->GetWritableFolder() + "config.sav", std::ios::binary) << _options.settings;
    if (!_harness->Launch(_options.seed))
    {
        _bootError = "the start-up reported failure";
        return false;
    }
    _booted = true;
    return true;
}

// Before Boot has made the capture there is nothing to print through, and the line is dropped.
void CPlayBot::Print(const std::string& line)
{
    if (_capture)
        _capture->Print(line + "\n");
}

// Runs the game to its end, whatever that is. PlayFrame sets the outcome, cause and report; the
// frames, times, step and quests are filled in after the loop, so that they are there for a stall
// as well as for an ending.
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
    _startCpu = CpuNow();
    // The first frame needs a snapshot to decide on and a fingerprint to compare with before any
    // step has been taken.
    TakeSnapshot(_harness->GetGameManager(), _snapshot);
    Fingerprint(_snapshot, _fingerprint);
    // The three stall clocks each hold the frame at which their condition was last broken, and
    // they start together.
    _lastChange = _quietSince = _lockedSince = _frame;
    while (PlayFrame(result))
    {
    }
    result.frames = _frame;
    result.seconds = Now() - _startTime;
    result.cpuSeconds = CpuNow() - _startCpu;
    result.chapter = _chapter;
    result.step = _step;
    for (CQuest& quest : _harness->GetGameManager()->GetQuestsManager()->GetObjects())
    {
        // An ignored quest counts neither as completed nor in the total.
        if (quest.GetIgnore())
            continue;
        ++result.questsTotal;
        if (quest.GetCompleted())
            result.questsCompleted.push_back(quest.GetName());
    }
    return result;
}

// Looks at the game anew and leaves _snapshot as it is, for reports made before the frame has
// taken its own look.
SGameSnapshot CPlayBot::Snapshot() const
{
    return TakeSnapshot(_harness->GetGameManager());
}

// Records why the run ended but does not end it by itself. The caller has to return, and PlayFrame
// checks _finished after FollowStory, which has no return value to tell it.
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
    // Each waiting line is taken and echoed even after an error was found, so the echo stays
    // complete; the first error line is the one reported.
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

// Fights are kept by the step at which they began, so that repeated tries at one story fight add
// up in one entry. Lost, lost, won, lost gives won 1, lost 3, and a run that goes 1, 2, 0, 1, so
// the longest run is 2.
void CPlayBot::CountStoryFight(SBotResult& result, const std::string& step, bool lost)
{
    auto found = std::find_if(result.storyFights.begin(), result.storyFights.end(),
                              [&](const SBotResult::SStoryFight& known) { return known.step == step; });
    // A new entry takes the name of the current enemy; later tries at the same step keep that
    // name.
    if (found == result.storyFights.end())
        found = result.storyFights.insert(result.storyFights.end(), SBotResult::SStoryFight{step, _enemy});
    ++(lost ? found->lost : found->won);
    found->run = lost ? found->run + 1 : 0;
    found->longestRun = std::max(found->longestRun, found->run);
}

void CPlayBot::NoteRoad(SBotResult& result, const std::string& line)
{
    result.road.push_back(line);
    if (_options.printRoad)
        Print(line);
}

// Notes what changed since the last frame and decides whether the run has reached its goal. The
// step comes first, because the lines noted further down carry it, and the fights come before the
// ending, whose branches return early. It can end the run through Stop or Stall.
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
        // Chapter 8 is not remembered, so the chapter before it stays known. On the way from
        // chapter 7 to 8 this stores 7, and later steps within chapter 8 leave it alone.
        if (_chapter >= 0 && _chapter != 8)
            _lastStoryChapter = _chapter;
        _chapter = chapter;
        _step = step;
        // Restarts the limit on frames spent at one step; the counts of offers and travels are
        // kept per step as well.
        _stepSince = _frame;
        _offeredHere.clear();
        _travelledHere.clear();
        CPlace* place = manager->GetPlayer()->GetCurrentLocation();
        NoteRoad(result, "step " + StepText(chapter, step) + (place != nullptr ? " at " + place->GetName() : ""));
    }

    if (CPlace* place = manager->GetPlayer()->GetCurrentLocation();
        place != nullptr && IsRestingPlace(place->GetName()))
        _fightsSinceRest = 0;

    // The gear the hero puts on, as it changes (the tutorial's is the story's own).
    {
        CPlayer* player = manager->GetPlayer();
        // The position in this array is the index into _worn, so the order must stay the same from
        // frame to frame.
        const CItem* const worn[] = {player->GetWeaponItem(), player->GetGarbItem(), player->GetAccessoryItem()};
        static const std::string nothing;
        for (size_t slot = 0; slot < 3; ++slot)
        {
            const std::string& name = worn[slot] != nullptr ? worn[slot]->GetName() : nothing;
            if (name == _worn[slot])
                continue;
            // An emptied slot is remembered below but not noted, so that putting the same thing on
            // again counts as news.
            if (!name.empty() && chapter >= 1)
                NoteRoad(result, "wear " + name + " at " + StepText(chapter, step));
            _worn[slot] = name;
        }
    }

    // The skills the hero brings into his deck past the tutorial.
    {
        // Written over the last frame's list, whose storage it keeps.
        std::vector<std::string>& deck = _deckNow;
        size_t count = 0;
        for (const CCombatSkill* skill : manager->GetPlayer()->GetCombatSkills())
        {
            if (skill == nullptr)
                continue;
            if (count == deck.size())
                deck.emplace_back();
            deck[count++].assign(skill->GetName());
        }
        // Cuts off names left over from a larger deck of the last frame.
        deck.resize(count);
        // set_difference needs sorted ranges, and sorting also keeps a mere change of order from
        // counting as a new deck.
        std::sort(deck.begin(), deck.end());
        if (deck != _deck)
        {
            // The first list that is found is taken as given; otherwise a resumed run would note
            // its whole deck as just added.
            if (chapter >= 1 && !_deck.empty())
            {
                std::vector<std::string> added;
                // Copies count one by one: from a, b to a, a, b one a is added. Skills taken out
                // are not noted.
                std::set_difference(deck.begin(), deck.end(), _deck.begin(), _deck.end(),
                                    std::back_inserter(added));
                for (const std::string& name : added)
                    NoteRoad(result, "put " + name + " in the deck at " + StepText(chapter, step));
            }
            _deck = deck;
        }
    }

    // The achievements the road earns, as they unlock (looked at every tenth frame); one noted is
    // not asked again.
    if (_frame % 10 == 0)
    {
        std::vector<CAchievement>& achievements = manager->GetAchievementsManager()->GetObjects();
        // Flags already set survive the resize, and achievements that came in since start as not
        // noted.
        _achievementNoted.resize(achievements.size(), false);
        for (size_t index = 0; index < achievements.size(); ++index)
        {
            CAchievement& achievement = achievements[index];
            if (_achievementNoted[index] || !achievement.GetUnlocked())
                continue;
            _achievementNoted[index] = true;
            // The set of names guards the road against a second line should two entries carry the
            // same name.
            if (_unlockedAchievements.insert(achievement.GetName()).second)
                NoteRoad(result, "achievement " + achievement.GetName() + " unlocked at " + StepText(chapter, step));
        }
    }

    // A trade shows once its press is over and the screen has settled (the button acts a frame or
    // more after the release): what changed hands of what the road asked for.
    if (!_pendingTradeLine.empty() && !_acting && _frame >= _nextDecision && _pendingTrade != nullptr)
    {
        // A cleared table shows the trade was made (the story may take a bought item away at once).
        const bool made =
            manager->GetGuiMainScene()->GetMerchantWidget()->GetMerchantTradeWidget()->GetItemCount() == 0;
        // Picks the laid names that are, or are not, among the asked ones, and gives an empty text
        // when the trade was not made. With Rope and Gem offered and Rope asked for, "handed over"
        // gets Rope and "sold" gets Gem.
        auto names = [made](const std::vector<std::string>& laid, const std::vector<std::string>& asked, bool wanted) {
            std::string text;
            for (const std::string& name : laid)
            {
                if (made && (std::find(asked.begin(), asked.end(), name) != asked.end()) == wanted)
                    text += (text.empty() ? "" : ", ") + name;
            }
            return text;
        };
        const std::string given = names(_pendingOffered, _pendingTrade->give, true);
        const std::string received = names(_pendingTaken, _pendingTrade->take, true);
        const std::string sold = names(_pendingOffered, _pendingTrade->give, false);
        NoteRoad(result, _pendingTradeLine + ": handed over " + (given.empty() ? "nothing asked" : given) +
                             "; received " + (received.empty() ? "nothing asked" : received) +
                             (sold.empty() ? "" : "; sold " + sold));
        // Cleared so that the trade is noted once; the empty line keeps the block from running
        // again.
        _pendingTradeLine.clear();
        _pendingTrade = nullptr;
    }

    // The fights: their start, and how they ended.
    CEncounter* encounter = manager->GetEncounter();
    CEncounterWidget* screen = manager->GetGuiMainScene()->GetEncounterWidget();
    if (encounter->IsActive())
    {
        // First frame of a fight: what was seen of the last one is forgotten. The step is kept
        // from here because the story may have moved on by the time the fight is over.
        if (!_fighting)
        {
            _fighting = true;
            _storyFight = false;
            _fightStep = StepText(chapter, step);
            _sawVictory = _sawDefeat = false;
        }
        // The plot marks a try under way as the fight begins and clears the mark on the loss.
        _storyFight = _storyFight || plot->IsStoryFightUnderWay();
        _enemy = encounter->GetCurrentEnemy()->GetInstanceOfName();
        if (screen != nullptr)
        {
            // Once seen, a sign stays set for the rest of the fight, since the screens that show
            // it may be gone when the encounter turns inactive and the result is needed.
            _sawVictory = _sawVictory || IsOnScreen(screen->GetVictoryAnim()) ||
                          IsOnScreen(screen->GetBloodyVictoryAnim()) || IsOnScreen(screen->GetKillWidget());
            _sawDefeat = _sawDefeat || IsOnScreen(screen->GetDefeatAnim()) || IsOnScreen(screen->GetAmbushDefeatAnim());
        }
        if (manager->GetPlayer()->Defeated())
            _sawDefeat = true;
        // A fight can go on changing the fingerprint turn after turn without coming to an end, so
        // it has a limit of its own. The report gives fortitude, defense and willpower of both
        // sides, such as 12/3/5.
        if (encounter->GetPlayerTurn() > _options.fightTurns)
        {
            const auto pools = [](CActor& actor) {
                return std::to_string(actor.GetFortitude()) + "/" + std::to_string(actor.GetDefense()) + "/" +
                       std::to_string(actor.GetWillpower());
            };
            const std::string cause = "the fight against " + _enemy + " has gone " +
                                      std::to_string(_options.fightTurns) + " turns without an end (hero " +
                                      pools(*manager->GetPlayer()) + ", enemy " +
                                      pools(*encounter->GetCurrentEnemy()) + ")";
            Stall(result, cause);
            return;
        }
    }
    else if (_fighting)
    {
        _fighting = false;
        ++_fightsSinceRest;
        _drankForNextFight = false;
        // A sign of defeat outweighs a sign of victory. With neither, the fight just "ended" and
        // is left out of the story fight count below.
        const char* how = _sawDefeat ? "lost" : _sawVictory ? "won" : "ended";
        NoteRoad(result, std::string("fight ") + how + " against " + _enemy + " at " + StepText(chapter, step));
        if (_storyFight && (_sawDefeat || _sawVictory))
            CountStoryFight(result, _fightStep, _sawDefeat);
    }

    // Entered once, as the ending is no longer empty afterwards.
    if (chapter == 8 && result.ending.empty())
    {
        // Chapter 8 is the state after an ending; the chapter it came from says which.
        result.ending = _lastStoryChapter == 7   ? "ordinary"
                        : _lastStoryChapter == 1 ? "alternate"
                                                 : "unknown (chapter 8 after chapter " + std::to_string(_lastStoryChapter) + ")";
        NoteRoad(result, "the " + result.ending + " ending");
        // The ending's own screens follow, played and looked at to their end: its scenes, the
        // credits and the game's last words, then the way back to the main menu.
        return;
    }
    if (!result.ending.empty())
    {
        // The run ends at the main menu, once it has been looked at (when screens are looked at).
        const bool inspecting = _options.inspectScreens || _options.onScreen;
        if (IsShown(manager->GetGuiMainScene()->GetMainMenuWidget()) && !(inspecting && _inspectPending))
        {
            NoteRoad(result, "back at the main menu");
            Stop(result, SBotResult::ENDING_REACHED, "the " + result.ending + " ending", std::string());
        }
        return;
    }
    // A negative chapter turns this goal off. With 3 and 5 asked for, 3.4 plays on, while 3.5, 3.9
    // and 4.0 stop, so a step that is skipped over cannot be missed.
    if (_options.untilChapter >= 0 &&
        (chapter > _options.untilChapter || (chapter == _options.untilChapter && step >= _options.untilStep)))
    {
        Stop(result, SBotResult::UNTIL_REACHED, "reached " + StepText(chapter, step), std::string());
    }
}

// Plays one frame and returns false when the run is over, with the result already filled in. The
// ends that need no further step are checked first; then comes the press, the step of the game and
// the search for a stall in what the step left behind.
bool CPlayBot::PlayFrame(SBotResult& result)
{
    if (_frameHook)
    {
        _frameHook();
        // The hook may have changed what the last frame's snapshot shows.
        TakeSnapshot(_harness->GetGameManager(), _snapshot);
    }
    std::string errorLine;
    // Output comes before the story, so that an error the game printed is named as the cause even
    // if the last step also reached the goal.
    if (ReadOutput(errorLine))
    {
        const std::string cause = "the game printed \"" + errorLine + "\"";
        Stall(result, cause);
        return false;
    }
    FollowStory(result);
    if (_finished)
        return false;
    // Catches a game that keeps changing but does not move the story on, which the fingerprint
    // below cannot notice. The report lists the destinations offered at this step with their
    // counts, such as "Inn 3x".
    if (_frame - _stepSince >= _options.stepFrames)
    {
        std::string offered;
        for (const auto& entry : _offeredHere)
            offered += (offered.empty() ? "" : ", ") + entry.first + " " + std::to_string(entry.second) + "x";
        const std::string cause = "the story has stayed at " + StepText(_chapter, _step) + " for " +
                                  std::to_string(_options.stepFrames) + " frames; destinations offered there: " +
                                  (offered.empty() ? "none" : offered);
        Stall(result, cause);
        return false;
    }
    if (_frame >= _options.frameLimit)
    {
        const std::string cause = "the run took more than " + std::to_string(_options.frameLimit) + " frames";
        Stop(result, SBotResult::OUT_OF_FRAMES, cause, StallReport(cause, Snapshot()));
        return false;
    }

    // Tells the stall check further down whether the bot still has anything to do. A press under
    // way and the wait after one both count, so the quiet clock runs when Decide found nothing.
    bool hasSomethingToPress = _acting;
    if (!_acting && _frame >= _nextDecision)
    {
        SAction action;
        // Emptied with each new decision, so that a report shows the refusals of the latest one
        // and not those of earlier screens.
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

    // The press, move or release just made has to come before this step, as the step is what lets
    // the game react to it.
    _harness->Step(1);
    ++_frame;

    // One look at the game per frame, which the next frame's decision reads too.
    TakeSnapshot(_harness->GetGameManager(), _snapshot);
    const SGameSnapshot& snapshot = _snapshot;
    if (_options.inspectScreens || _options.onScreen)
        InspectScreen(result, snapshot);
    Fingerprint(snapshot, _nextFingerprint);
    if (_nextFingerprint != _fingerprint)
    {
        // The swap keeps the storage of both texts for the next frame. A change restarts all three
        // stall clocks, and the tests below are not needed.
        _fingerprint.swap(_nextFingerprint);
        _lastChange = _quietSince = _lockedSince = _frame;
        return true;
    }
    // An animation, an event that can run or a rolling text means that the game is still at work
    // by itself.
    const bool running = snapshot.AnyAnimation() || snapshot.AnyRunnableHead() || !snapshot.rolling.empty();
    if (running || hasSomethingToPress)
        _quietSince = _frame;
    // Runs on while a queue is locked and nothing is running, even if the bot has something to
    // press; that is what sets it apart from the quiet clock.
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
    // With stallFrames at 300 and frame 1000 the last one with something to press or running, this
    // holds from frame 1300 on. The most telling cause is tested first, since more than one clock
    // can be over its limit.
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
        // The snapshot of this frame is at hand, so the report is made from it, where Stall would
        // take another one.
        Stop(result, SBotResult::STALLED, cause, StallReport(cause, snapshot));
        return false;
    }
    return true;
}

// Called each frame while screens are to be looked at. A change of the screen's key sets
// _inspectPending, and the flag stays set through the following frames until the screen stands
// still; then the screen is looked at once.
void CPlayBot::InspectScreen(SBotResult& result, const SGameSnapshot& snapshot)
{
    // A new screen: another widget shown, another line of a dialogue, another bubble.
    CMainScene* scene = _harness->GetMainScene();
    // Every frame: a lesson may come and give way to the next between two screens looked at.
    if (_options.inspectScreens)
        KeepFindings(result, snapshot, Inspector().WatchLessons(scene));
    // Both keys are written over the last frame's texts, whose storage they keep.
    std::string& key = _nextScreenKey;
    // At step 3.5 with one widget W shown and a dialogue at prompt 2, the key becomes
    // "3.5|W|prompt 2".
    key.assign(std::to_string(snapshot.chapter)).append(1, '.').append(std::to_string(snapshot.step));
    for (const std::string& widget : snapshot.shownWidgets)
        key.append(1, '|').append(widget);
    if (CDialogueWidget* dialogue = scene->GetDialogueWidget())
        key.append("|prompt ").append(std::to_string(dialogue->GetCurrentPrompt()));
    if (!snapshot.bubble.empty())
        key.append("|bubble ").append(snapshot.bubble);
    // A rolling text is looked at as each part of it comes into the panel.
    if (!snapshot.rolling.empty())
        key.append(1, '|').append(snapshot.rolling);
    if (key != _screenKey)
    {
        // Another screen than the last frame's: it is looked at once it stands.
        _screenKey.swap(key);
        _inspectPending = true;
    }
    // The floating numbers never stand still: their figures are looked at once each set of them
    // has come up whole.
    std::string& numbers = _nextNumbersKey;
    numbers.clear();
    for (CStatsChangeWidget* column : {scene->GetPlayerStatsChangeWidget(), scene->GetEnemyStatsChangeWidget()})
        for (int index = 0; column != nullptr && index < 3; ++index)
        {
            // A number counts once it is fully opaque, so half faded ones do not yet change the
            // key. The index goes before the text: "-5" in the first place gives "0-5|".
            CStatNumberWidget* number = column->GetNumber(index);
            if (number != nullptr && number->IsInUse() && number->GetText() != nullptr &&
                number->GetRootNode()->getDisplayedOpacity() == 255)
                numbers.append(1, static_cast<char>('0' + index)).append(number->GetText()->getString()).append(1, '|');
        }
    if (!numbers.empty() && numbers != _numbersKey && _options.inspectScreens)
        KeepFindings(result, snapshot, Inspector().InspectStatFigures(scene));
    // Swapped even when no number is up, so that the same figures are looked at again when they
    // come back after a pause.
    _numbersKey.swap(numbers);
    // It is looked at as a player sees it: once nothing on it is still coming or going.
    if (!_inspectPending || snapshot.AnyAnimation() || _harness->IsPressed())
        return;
    // A widget on its way in or out carries that in its name. The flag is still set on this
    // return, so the next frame tries again.
    for (const std::string& widget : snapshot.shownWidgets)
    {
        if (widget.find(" (showing)") != std::string::npos || widget.find(" (hiding)") != std::string::npos)
            return;
    }
    _inspectPending = false;
    std::vector<SScreenFinding> findings;
    if (_options.inspectScreens)
    {
        ++result.screensInspected;
        findings = Inspector().InspectScene(scene);
        KeepFindings(result, snapshot, findings);
    }
    // The findings are empty when just this callback was asked for and the screens are not
    // inspected.
    if (_options.onScreen)
        _options.onScreen(snapshot, findings);
}

// Made at its first use, and the faults to be held back are handed over once, at that moment.
CScreenInspector& CPlayBot::Inspector()
{
    if (!_inspector)
    {
        _inspector = std::make_unique<CScreenInspector>();
        _inspector->HoldBack(_options.heldBackFaults);
    }
    return *_inspector;
}

void CPlayBot::KeepFindings(SBotResult& result, const SGameSnapshot& snapshot, const std::vector<SScreenFinding>& findings)
{
    for (const SScreenFinding& finding : findings)
    {
        // One kind of fault at one node is kept once for the whole run, with the step and screen
        // where it was first seen; on further screens it adds nothing.
        if (!_faultsSeen.insert(NameOf(finding.kind) + (" " + finding.node)).second)
            continue;
        const std::string line = StepText(snapshot.chapter, snapshot.step) + " " +
                                 (finding.screen.empty() ? "(no screen)" : finding.screen) + ": " + finding.Line();
        result.findings.push_back(line);
    }
}

// Puts into one text what counts as progress. A change in anything left out does not reset the
// stall clocks, and a value that changed by itself would keep them from ever running out. The
// separators keep neighbours apart, so that 1.12 and 11.2 differ.
void CPlayBot::Fingerprint(const SGameSnapshot& snapshot, std::string& out) const
{
    // Written over the last frame's text, whose storage it keeps: it is made every frame.
    out.clear();
    const auto number = [&out](long long value) {
        // The longest value has 19 digits and a sign, so the buffer is large enough and the
        // conversion cannot fail.
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof(digits), value).ptr;
        out.append(digits, end);
    };
    number(snapshot.chapter);
    out += '.';
    number(snapshot.step);
    out += '.';
    number(snapshot.locationCounter);
    out.append(1, '|').append(snapshot.location);
    for (const std::string& next : snapshot.nextLocations)
        out.append(1, ',').append(next);
    for (const std::string& widget : snapshot.shownWidgets)
        out.append(1, '|').append(widget);
    out.append(1, '|').append(snapshot.rolling);
    for (const SGameSnapshot::SQueue& queue : snapshot.queues)
    {
        out += '|';
        number(queue.locks);
        out += ':';
        number(queue.events);
        out.append(1, ':').append(queue.head);
    }
    CGameManager* manager = _harness->GetGameManager();
    CPlayer* player = manager->GetPlayer();
    out += "|items";
    if (CInventory* inventory = player->GetInventory())
    {
        // Items are counted by type, not by name, so exchanging one for another of the same type
        // does not show here.
        for (int type = 0; type < CInventory::ItemTypeCount; ++type)
        {
            out += ',';
            number(inventory->CountItems(static_cast<EItemType>(type)));
        }
    }
    out += '|';
    number(player->GetCurrency());
    for (CItem* worn : {player->GetWeaponItem(), player->GetGarbItem(), player->GetAccessoryItem()})
        out.append(1, '|').append(worn != nullptr ? worn->GetName() : std::string());
    out += '|';
    number(player->GetSlottedCombatSkillCount());
    CEncounter* encounter = manager->GetEncounter();
    if (encounter->IsActive())
    {
        out += "|fight ";
        number(encounter->GetPlayerTurn());
        out += ',';
        number(encounter->GetEnemyTurn());
        // An empty slot still adds its comma, so a skill that moves to another slot changes the
        // text.
        for (CCombatSkill& skill : encounter->GetCombatSkillsSlots())
            out.append(1, ',').append(skill.IsInstantiated() ? skill.GetInstanceOfName() : std::string());
    }
    CMainScene* scene = manager->GetGuiMainScene();
    // With the selection in the text, a press that merely selects a skill counts as a change.
    if (CEncounterWidget* screen = scene->GetEncounterWidget())
    {
        out += "|selected ";
        number(screen->GetSelectedSkill());
    }
    if (CDialogueWidget* dialogue = scene->GetDialogueWidget())
    {
        out += "|prompt ";
        number(dialogue->GetCurrentPrompt());
        if (dialogue->IsPaused())
            out += " paused";
    }
}

void CPlayBot::Stall(SBotResult& result, const std::string& cause)
{
    Stop(result, SBotResult::STALLED, cause, StallReport(cause, Snapshot()));
}

// Describes the game from the given snapshot and adds the bot's side: its last press, the presses
// refused at the latest decision and the last lines taken. It reads the capture, so Boot must have
// made one.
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
    // Called once per frame while an action is under way. With a hold of 3, call 0 presses, calls
    // 1 to 3 move a drag to one third, two thirds and the whole way, and call 3 also releases.
    std::string refusal;
    // At least 1, so that the game steps between press and release and gets to see the pointer
    // held down.
    const int hold = std::max(1, _options.holdFrames);
    if (_actionFrame == 0)
    {
        if (!_harness->Press(_action.node, &refusal))
        {
            // Nothing is held after a refused press, and _nextDecision stays as it was, so the
            // next frame decides anew without waiting.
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
        // Gives the game time to react before the next decision: a release at frame 100 with 5
        // settle frames allows one from frame 105 on.
        _nextDecision = _frame + _options.settleFrames;
        return;
    }
    ++_actionFrame;
}
