#pragma once

#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "Support/BotRoad.h"
#include "Support/GameHarness.h"
#include "Support/GameSnapshot.h"
#include "Support/OutputCapture.h"
#include "Support/ScreenFault.h"

namespace cocos2d {
class Node;
namespace ui {
class ListView;
}
} // namespace cocos2d
class CButtonWidget;
class CEquipmentWidget;
class CItem;
class CItemListWidget;
class CMerchantWidget;
class CScreenInspector;
class CTradeWidget;
struct SScreenFinding;
class CWidget;

// The kinds of screen fault the inspector finds that the roads still show, held back by default
// until the screens that show them are mended: each comes off the list with its screens' mend, and
// the roads report it again. The bot's --every-kind reports them too.
inline const std::set<EScreenFault> KINDS_THE_ROADS_STILL_SHOW = {};

struct SBotOptions
{
    // "ordinary" (the end of chapter 7) or "alternate" (the fight at chapter 1 step 9 won).
    std::string ending = "ordinary";
    unsigned int seed = 1;
    // Stop with success once the story reaches this chapter and step (-1: play to the ending).
    int untilChapter = -1;
    int untilStep = -1;
    // Frames in which nothing plays, nothing can run and nothing changes before the run counts as
    // stalled; a queue that stays locked through them stalls it too, whatever the bot presses.
    int stallFrames = 600;
    // Frames without any change at all, whatever plays, before the run counts as stalled.
    int noChangeFrames = 6 * 3600;
    // Turns of the hero in one fight before it counts as one that cannot end (turns change the
    // screen, so the other stall checks never see it).
    int fightTurns = 150;
    // Frames the story may stay at one step before the run counts as lost on the way (a step
    // takes some thousands; a road that wanders between locations never stalls otherwise).
    long long stepFrames = 200000;
    // The most frames a run may take (a whole play-through is far below it).
    long long frameLimit = 20LL * 3600 * 60;
    // Frames the mouse button stays down in a tap, and frames to wait after an action.
    int holdFrames = 3;
    int settleFrames = 6;
    // Print each line of the road as it is reached (the command does; tests keep them).
    bool printRoad = false;
    // Echo the game's own output as it comes, and each of the bot's presses.
    bool echoGame = false;
    std::string roadFile = CBotRoad::DefaultFile();
    // Play in a real window (a display is needed) with the resources built beside the program in
    // this folder, pictures and all; empty: windowless, with the source tree's layouts.
    std::string programFolder;
    // The settings file the game finds at start-up ("config.sav" in its writable folder), as
    // written; empty: none, the defaults.
    std::string settings;
    // A kept save folder (the writable folder of a game that was closed or killed): its files are
    // put into the new game's folder before start-up, so that the main menu resumes its save.
    std::string resumeFolder;
    // Look at every new screen with the screen inspector and keep what it finds.
    bool inspectScreens = true;
    // Kinds of fault the inspector does not report: those the roads still show, each to be mended
    // apart from the inspector that finds them.
    std::set<EScreenFault> heldBackFaults = KINDS_THE_ROADS_STILL_SHOW;
    // Called on each new screen once it stands, as the inspector looks at it (or would), with what
    // it found there: every finding of the screen, those seen before too.
    std::function<void(const SGameSnapshot&, const std::vector<SScreenFinding>&)> onScreen;
};

struct SBotResult
{
    enum EOutcome
    {
        // An ending, played through to the main menu.
        ENDING_REACHED,
        UNTIL_REACHED,
        STALLED,
        OUT_OF_FRAMES,
        BOOT_FAILED,
        // The process of the game ended without a result (a crash).
        CRASHED,
    };

    EOutcome outcome = STALLED;
    // The ending the game reached ("ordinary", "alternate"), empty when none.
    std::string ending;
    // Where the story stood when the run ended.
    int chapter = -1;
    int step = -1;
    // One line: why the run stopped; the full report for a stall.
    std::string cause;
    std::string report;
    long long frames = 0;
    double seconds = 0.0;
    // The process's CPU time over the run (every thread's).
    double cpuSeconds = 0.0;
    // The road as printed: one line per step reached, fight won or lost, trade and piece of gear
    // put on past the tutorial.
    std::vector<std::string> road;
    // The first frame and wall time at which each chapter was reached (chapter, frame, seconds).
    struct SChapterTime
    {
        int chapter;
        long long frame;
        double seconds;
    };
    std::vector<SChapterTime> chapterTimes;
    // What the screen inspector found, each fault once, with its place: "CHAPTER.STEP SCREEN: kind:
    // node: detail".
    std::vector<std::string> findings;
    // The screens looked at.
    long long screensInspected = 0;
    // Each story fight the player may replay until won, by its step ("CHAPTER.STEP", named by the
    // foe that ended its first try, the last of a fight against several), in the order first met:
    // its tries won and lost, and its longest run of losses.
    struct SStoryFight
    {
        std::string step, enemy;
        int won = 0, lost = 0, run = 0, longestRun = 0;
    };
    std::vector<SStoryFight> storyFights;
    // The quests completed when the run ended (by name, in the quests' order), of how many the game has.
    std::vector<std::string> questsCompleted;
    int questsTotal = 0;

    // Success for the asked goal: the asked ending, or the asked step.
    bool Succeeded(const std::string& askedEnding) const;
    // The summary the command prints.
    std::string Summary() const;
};

// The play-through bot: the real program (null view, real Lua, real queues, the shipped content)
// played from the main menu through what a player can do: taps and drags on what he can see and
// touch, through the harness, which refuses anything else; and waiting. It reads the game's state
// to choose and to report, and never calls the game to move it on. Its choices: in a fight the
// offered skill whose preview takes the largest share of one of the enemy's pools, then deals the
// most damage (or the least, or a named one, where the road says); past the tutorial the best gear
// it owns, a draught before each fight while it has one, every learned passive and free skill in a
// slot and the best blows it has learned in its deck; in travel an inn or a healer's once two
// fights have tired the hero, else the location the road asks for, else one at random; the story's
// needs come from the road table. It stops at the asked step, at the first stall, with a report of
// where and why, or once an ending has played its own screens to their end (its scenes, the credits,
// the game's last words) and the home button has brought the main menu back. One bot per process
// (one game per process).
class CPlayBot
{
public:
    explicit CPlayBot(SBotOptions options);
    ~CPlayBot();
    CPlayBot(const CPlayBot&) = delete;
    CPlayBot& operator=(const CPlayBot&) = delete;

    // Starts the program and reads the road table; false (with the reason in the result of Play)
    // when either fails. A test may prepare the game between Boot and Play.
    bool Boot();
    // Plays from wherever the game stands (the main menu after Boot) to the end of the run.
    SBotResult Play();

    // Boot, then the preparation (a test breaking the game on purpose, say), then Play, all in a
    // child process, so that one program can play many games; the result comes back through a
    // pipe. The preparation may also set a hook that runs before every frame of play.
    static SBotResult PlayInChild(const SBotOptions& options, const std::function<void(CPlayBot&)>& prepare = {});

    // A function run before every frame of play, for tests that break the game at a moment.
    void SetFrameHook(std::function<void()> hook) { _frameHook = std::move(hook); }

    CGameHarness& GetHarness() { return *_harness; }
    // The file that takes the game's output while the bot lives (empty before Boot).
    const std::string& GetOutputFile() const { return _outputFile; }
    const CBotRoad& GetRoad() const { return _road; }

private:
    struct SAction
    {
        bool drag = false;
        cocos2d::Node* node = nullptr;
        // Where a drag starts and ends, in design coordinates (the nodes may go while it runs).
        float startX = 0.0f;
        float startY = 0.0f;
        float targetX = 0.0f;
        float targetY = 0.0f;
        std::string what;
    };

    // One frame of play: read the output, follow the story, act, step, watch for a stall.
    bool PlayFrame(SBotResult& result);
    // Reads the lines the game printed; true on an error line.
    bool ReadOutput(std::string& errorLine);
    void FollowStory(SBotResult& result);
    void NoteRoad(SBotResult& result, const std::string& line);
    // A story fight's try, won or lost, counted under its name and step.
    void CountStoryFight(SBotResult& result, const std::string& step, bool lost);
    // The next thing a player would press, if any; refusals are kept for the report.
    bool Decide(SAction& action);
    // The press, drag and release of the action under way, spread over frames.
    void Act();
    bool Try(CWidget* widget, const std::string& what, SAction& action);
    bool TryNode(cocos2d::Node* node, const std::string& what, SAction& action);
    bool TryDrag(cocos2d::Node* from, cocos2d::Node* to, const std::string& what, SAction& action);

    // Brings the item's tile of a list into sight as a player would, scrolling with the list's
    // slider buttons: shown (the tile is set and can be pressed), a press chosen, waiting for the
    // list to settle, or no way to it.
    enum EReveal
    {
        REVEAL_SHOWN,
        REVEAL_ACTING,
        REVEAL_WAITING,
        REVEAL_FAILED,
    };
    EReveal RevealItemTile(CItemListWidget* list, CItem* item, cocos2d::Node*& tile, SAction& action);
    // The same for any tile of a list: the slider buttons that scroll the list down and up.
    EReveal RevealTile(cocos2d::Node* tile, cocos2d::ui::ListView* view, const std::vector<CButtonWidget*>& down,
                       const std::vector<CButtonWidget*>& up, const std::string& list, const std::string& name,
                       SAction& action);

    // A draught the hero holds and would drink before his next fight (null: none, or one drunk
    // already since the last fight).
    CItem* DraughtToDrink() const;
    // The places where the hero rests from every fight's weariness.
    static bool IsRestingPlace(const std::string& name);
    // The owned item of that kind a player would rather wear than what he wears now, by the
    // numbers its panel shows (null when none is better, or when it would not stay on).
    CItem* BetterItem(int type) const;
    // Copies of the item the hero holds and does not wear: those he can lay on a trade table.
    int FreeCopies(CItem* item) const;
    // True when the merchant who takes the good for the story has one that serves (a trade flag of
    // the chapter is set): the road hands over no second copy, buys none and keeps none for it.
    bool StoryHas(const std::string& good) const;
    // True when the table holds the good or one that serves the story alike (either silver piece):
    // one copy a trade is enough.
    bool ServedOnTable(CTradeWidget* table, const std::string& good) const;
    // True when a trade of the road later in this chapter hands the item over, so it is kept
    // off the hero's back.
    bool KeptForTrade(const CItem* item) const;
    // True when the hero holds, unworn, something the trade hands over: the trade is made again
    // at the same merchant and step (goods that come one by one add up).
    bool HoldsGoodsFor(const SBotNeed& need) const;
    // True when the hero bought what a trade takes and has lost all of it since (a dearer valuable
    // found pushes the cheapest out of a full pack) while no trade of this step hands it over: the
    // story still waits for it, so it is bought again, as a player who read the loss does.
    bool LostWaresOf(const SBotNeed& need) const;

    // Drags the item from the equipment screen's list onto its slot, its kind shown and its tile
    // scrolled into sight first: acting (a press chosen), waiting for the list, or failed.
    EReveal DragToSlot(CEquipmentWidget* equipment, CItem* item, const std::string& what, SAction& action);
    // The skills screen: the first empty slot of that kind; the kind of learned skill that waits
    // for a slot (-1: none); a drag of a listed skill into an empty slot of that kind.
    cocos2d::Node* EmptySkillSlot(int kind);
    int SkillKindToSlot() const;
    bool DragSkillIntoEmptySlot(int kind, SAction& action);
    // The deck a player builds from what he has learned, and the next change toward it: the learned
    // skill to bring in and the combat slot it goes to (an empty one, or one holding a skill the deck
    // has a copy too many of); false when the deck is that one, or the skills that would change it
    // were tried out.
    bool DeckChange(std::string& skill, int& slot) const;
    // On the skills screen: the combat tab, the skill's tile brought into sight, then its drag onto
    // the slot: acting (a press chosen), waiting for the list, or failed.
    EReveal ChangeDeck(const std::string& skill, int slot, SAction& action);
    // Presses the equipment screen's filter of the item's kind, unless the list shows that kind.
    bool ShowKindOf(CEquipmentWidget* equipment, CItem* item, SAction& action);

    // The screens, topmost first; each returns true when it chose an action.
    bool OnPopups(SAction& action);
    bool OnFight(SAction& action);
    bool OnDialogue(SAction& action);
    bool OnEquipment(SAction& action);
    bool OnSkills(SAction& action);
    bool OnMerchant(SAction& action);
    // Lays one of the hero's items on his side of the trade table (its kind shown and its tile
    // scrolled into sight first); true when a press was chosen.
    bool OfferItem(CMerchantWidget* merchant, CItem* item, SAction& action);
    // What the hero still lacks to buy what lies on the merchant's side, counting the coins in his
    // purse: -1 when he can pay (or buys nothing), else the coins missing (0: only room for it).
    int BuyingShortfall(CMerchantWidget* merchant) const;
    // The valuable the hero would sell toward the shortfall: the cheapest that covers it, else the
    // dearest; never one the road asks for. Null when none is left to sell.
    CItem* ValuableToSell(CMerchantWidget* merchant, int shortfall) const;
    bool OnMenuScreens(SAction& action);
    bool OnExploration(SAction& action);
    bool OnMainMenu(SAction& action);
    // Past the ending: the home button, once the ending's last screen has gone.
    bool OnEndingOver(SAction& action);
    bool OnGlowing(SAction& action);
    bool OpenScreenFor(SAction& action);

    const SBotNeed* Need(SBotNeed::EKind kind) const;
    // At a gate's question: true when going down would leave the ring of the road's destination.
    bool StaysOnRing() const;
    // The index of the offered name to travel to: the first the road asks for, else a random one.
    int ChooseDestination(const std::vector<std::string>& offered);

    static std::string StepText(int chapter, int step);
    // Shown: done showing, taking touches. On screen: shown, showing or hiding.
    static bool IsShown(CWidget* widget);
    static bool IsOnScreen(CWidget* widget);

    SGameSnapshot Snapshot() const;
    // Everything whose change means the game moved on, as one text, written over out.
    void Fingerprint(const SGameSnapshot& snapshot, std::string& out) const;
    std::string StallReport(const std::string& cause, const SGameSnapshot& snapshot) const;
    void Stop(SBotResult& result, SBotResult::EOutcome outcome, const std::string& cause, const std::string& report);
    // Stops as stalled, with the report of the game as it stands now.
    void Stall(SBotResult& result, const std::string& cause);
    void Print(const std::string& line);
    // Looks at the screen once it has settled after a change, and notes what is new of its faults.
    void InspectScreen(SBotResult& result, const SGameSnapshot& snapshot);
    CScreenInspector& Inspector();
    void KeepFindings(SBotResult& result, const SGameSnapshot& snapshot, const std::vector<SScreenFinding>& findings);

    SBotOptions _options;
    std::function<void()> _frameHook;
    std::unique_ptr<COutputCapture> _capture;
    std::string _outputFile;
    std::unique_ptr<CGameHarness> _harness;
    CBotRoad _road;
    std::string _bootError;
    std::mt19937 _random;
    bool _booted;
    bool _finished;

    long long _frame;
    double _startTime;
    double _startCpu;
    // The action under way and its progress in frames.
    bool _acting;
    SAction _action;
    int _actionFrame;
    long long _nextDecision;
    std::string _lastAction;
    std::vector<std::string> _refusals;
    // The trades made, by merchant and step, and the road line of the one just made with the
    // goods the hero held for it when it was pressed.
    std::set<std::string> _tradesDone;
    std::string _pendingTradeLine;
    const SBotNeed* _pendingTrade = nullptr;
    // What lay on the hero's side of that trade and on the merchant's.
    std::vector<std::string> _pendingOffered;
    std::vector<std::string> _pendingTaken;

    // The times each item was dragged onto its slot for being better; one that will not stay on
    // is left in the list after the second try.
    std::map<std::string, int> _equipTries;
    // The tries at slotting a learned skill, by kind; a kind tried out is let be.
    std::map<int, int> _slotTries;
    // The drags of each combat skill into the deck; a skill tried out is let be.
    std::map<std::string, int> _deckTries;
    // The combat skills slotted, as last seen (sorted).
    std::vector<std::string> _deck;
    std::vector<std::string> _deckNow;
    // The weapon, garb and accessory worn, as last seen.
    std::string _worn[3];
    // A draught drunk since the last fight: its boost waits for the next one.
    bool _drankForNextFight = false;
    // Fights since the hero last rested at an inn or a healer's (what tires him, as he knows).
    int _fightsSinceRest = 0;

    // The screen last looked at, whether the present one waits to be, and the faults seen (by
    // kind and node).
    std::string _screenKey;
    std::string _nextScreenKey;
    bool _inspectPending = true;
    std::set<std::string> _faultsSeen;
    std::unique_ptr<CScreenInspector> _inspector;
    // The floating numbers last looked at.
    std::string _numbersKey;
    std::string _nextNumbersKey;

    // The game as it stood after the last frame.
    SGameSnapshot _snapshot;

    // Stall watch: the fingerprint of the last change, and this frame's.
    std::string _fingerprint;
    std::string _nextFingerprint;
    long long _lastChange;
    long long _quietSince;
    long long _lockedSince;

    // Story watch.
    int _chapter;
    int _step;
    long long _stepSince;
    // Every destination offered at this step, and how often (the report of a road that wanders).
    std::map<std::string, int> _offeredHere;
    // The destinations the road asked for that were chosen at this step.
    std::set<std::string> _travelledHere;
    int _lastStoryChapter;
    bool _fighting;
    // The fight under way is one the story replays until it is won.
    bool _storyFight = false;
    // The step the fight under way began at.
    std::string _fightStep;
    std::string _enemy;
    // The achievements seen unlocked, each noted once on the road.
    std::set<std::string> _unlockedAchievements;
    // By the achievements manager's order: the achievement is unlocked and noted.
    std::vector<bool> _achievementNoted;
    bool _sawVictory;
    bool _sawDefeat;
};
