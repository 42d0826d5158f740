/*
 * Opens the story's chapters, prepares a new tutorial or main game, and gives each chapter's last
 * step. StartChapter records the chapter and hands over to its opening, a fixed scene that Play
 * runs mostly by queuing events, so its effects go on after the call returns. The two Initialize
 * methods only set the plot's values and the hero's belongings, at step 0, and play no opening
 * themselves.
 */
#include "Game/Plot/Plot.h"

#include "Audio/AudioSystem.h"
#include "GUI/MainScene.h"
#include "Game/Player/Player.h"
#include "Game/Plot/PlotAction.h"

// Starting the chapter the story is already in keeps the step, but still clears the location
// counter and plays the opening again. From chapter 1 at step 9, StartChapter(2) writes 2, resets
// the step and opens the second chapter; StartChapter(1) right after InitializeMainGame skips the
// reset, as the chapter is already 1.
void CPlot::StartChapter(int chapter)
{
    if (chapter != _chapter)
    {
        // Must come before the switch, which chooses by the member and not by the argument.
        WriteInt("Chapter", _chapter, chapter);
        ResetStep();
    }
    ResetLocationCounter();

    // After an ending (8), or for a value no chapter has, there is nothing to open. A switch rather
    // than a table of member pointers: GCC's bounds sanitizer misreads indexing such a table.
    switch (_chapter)
    {
    case 0: StartTutorial(); break;
    case 1: StartFirstChapter(); break;
    case 2: StartSecondChapter(); break;
    case 3: StartThirdChapter(); break;
    case 4: StartFourthChapter(); break;
    case 5: StartFifthChapter(); break;
    case 6: StartSixthChapter(); break;
    case 7: StartSeventhChapter(); break;
    default: break;
    }
}

// These numbers go with the story's tables: when a chapter gains or loses steps, its number here
// changes too. A value outside 0 to 8 gets AnyValue.
int CPlot::GetLastStep(int chapter)
{
    // Each opening starts its chapter at step 0; the story's tables carry it on to here and no
    // further. After an ending (8) the rebuild moves to step 1.
    switch (chapter)
    {
    case 0: return 13;
    case 1: return 9;
    case 2: return 15;
    case 3: return 17;
    case 4: return 34;
    case 5: return 36;
    case 6: return 27;
    case 7: return 10;
    case 8: return 1;
    default: return AnyValue;
    }
}

// The plot's values and the music are set even when there is no player; everything after the check
// needs one.
void CPlot::InitializeTutorial()
{
    InitializePlotVariables();
    WriteInt("Chapter", _chapter, TutorialChapter);
    WriteInt("Step", _step, 0);
    WriteBool("TutorialActive", _tutorialActive, true);
    ResetLocationCounter();

    if (_mainScene)
        _mainScene->SetPlayerCharacterYoung();
    // Stays in force beyond this method: the first chapter's opening queues the event that clears
    // it.
    CAudioSystem::SetMusicOverride("LocationWastes.ogg");
    if (!_player)
        return;

    _player->SetCurrentLocation("TutorialRuinedKeep");
    _player->ResetStats();
    _player->ClearSlottedCombatSkills();
    _player->ClearSlottedFreeSkills();
    _player->ClearSlottedPassiveSkills();

    // One copy at a time, so each copy's element goes with it.
    CCombatSkillContainer& combatSkills = _player->GetAvailableCombatSkills();
    // Entry 0 is asked for afresh each time round, because removing a copy changes the container;
    // the loop ends when no entry is left.
    while (const CCombatSkillContainer::SEntry* entry = combatSkills.GetEntry(0))
        combatSkills.Remove(entry->object->GetName());
    _player->GetAvailableFreeSkills().Clear();
    _player->GetAvailablePassiveSkills().Clear();

    combatSkills.Add("ManaBlast");
    combatSkills.Add("ManaBlast");
    combatSkills.Add("SteadyBlow");
    // The position in the array is the slot: SteadyBlow goes to 0 and 1, ManaBlast to 2, MimicShot
    // to 3 and 4. The loop takes its count from the array, so another name here fills another
    // slot.
    const char* const slots[] = {"SteadyBlow", "SteadyBlow", "ManaBlast", "MimicShot", "MimicShot"};
    for (unsigned int slot = 0; slot < sizeof(slots) / sizeof(slots[0]); ++slot)
        _player->SetCombatSkill(slot, slots[slot]);

    // Cleared before the garb is added, or the garb would go too.
    if (CInventory* inventory = _player->GetInventory())
        inventory->ClearItems();
    _player->AddItem("OldBrigandine");
    _player->SetGarb("OldBrigandine");
    _player->SetCurrentRing(0);
    _player->SetLocationsTier(1);
}

// Unlike the tutorial's setup, this leaves the hero's stats and skills as they are and replaces
// only the items, the equipment and the place. The opening is not played here; only the flag for
// it is set.
void CPlot::InitializeMainGame()
{
    WriteInt("Chapter", _chapter, 1);
    WriteInt("Step", _step, 0);
    ResetLocationCounter();
    WriteBool("OpeningDue", _openingDue, true);
    if (!_player)
        return;

    if (CInventory* inventory = _player->GetInventory())
        inventory->ClearItems();
    _player->AddItem("OldBrigandine");
    _player->AddItem("BundleOfFurs");
    _player->SetGarb("OldBrigandine");
    _player->AddItem("BatteredSword");
    _player->SetWeapon("BatteredSword");
    _player->SetCurrentRing(1);
    _player->SetCurrentLocation("InnLocation");
    _player->SetCanRollLocations(true);
}

void CPlot::StartTutorial()
{
    using A = SAction;
    // Built on the first call and reused. ShowFirstEnemy has to precede FightShownEnemy, which
    // keeps the figure already on the screen.
    static const Scene opening = {
        A::StopAllAmbient(),
        A::PlayLocationMusic(),
        A::HideInterface(),
        A::MultiTextPopup({"TUTORIAL_INTRODUCTION_1", "TUTORIAL_INTRODUCTION_2"}),
        A::ShowFirstEnemy(),
        // Low between the two figures: under the wraith it would hide the wraith's robe.
        A::BubbleAt("TUTORIAL_ENEMY", 0.5f, 0.3f, true),
        A::FightShownEnemy("FeebleWraith"),
    };
    Play(opening);
}

void CPlot::StartFirstChapter()
{
    using A = SAction;
    // There is no AdvanceStep because the closing fight is a story fight: winning it moves the
    // step on, and losing it offers a restart.
    static const Scene opening = {
        A::ClearMusicOverride(),
        A::LockLocationMusic(),
        A::Music("InnThemeShort.ogg", true),
        A::ShowBlackout(),
        A::ChapterScreen("PLOT_CHAPTER_1_TITLE", "PLOT_CHAPTER_1_SUBTITLE"),
        A::HideChapterScreen(),
        A::Caption("PLOT_CHAPTER_1_CAPTION_YEARS"),
        A::ChangeCharacter("PlayerNode"),
        A::Dialogue("C101Brawl"),
        A::QuestReceived("QuestBrawl"),
        A::Fight("BarPatron", true),
    };
    Play(opening);
}

void CPlot::StartSecondChapter()
{
    using A = SAction;
    // Removing the item, blocking the two locations and stopping the ambient sounds are direct
    // calls, so they take effect before the music lock listed above them, which waits in the
    // queue. AdvanceStep stands before NextLocation so that the travel flow already finds the new
    // step.
    static const Scene opening = {
        A::LockLocationMusic(),
        A::RemoveItemIfHeld("Aeternus"),
        A::BlockLocation("AboriginalCrypt"),
        A::BlockLocation("Cairns"),
        A::StopAllAmbient(),
        A::ShowBlackout(),
        A::ChapterScreen("PLOT_CHAPTER_2_TITLE", "PLOT_CHAPTER_2_SUBTITLE"),
        A::HideChapterScreen(),
        A::ChangeLocation("FloweringFen"),
        A::HideBlackout(),
        A::QuestCompleted("QuestGoddess"),
        A::QuestReceived("QuestTyrfolt"),
        A::QuestReceived("QuestEstie"),
        A::Dialogue("C201MeetTyrfolt"),
        A::QuestCompleted("QuestTyrfolt"),
        A::ItemFound("Longsword", true),
        A::QuestReceived("QuestExplore"),
        A::AdvanceStep(),
        A::NextLocation(),
    };
    Play(opening);
}

void CPlot::StartThirdChapter()
{
    // The travel flow takes over at step 0.
    using A = SAction;
    static const Scene opening = {
        A::ShowBlackout(),
        A::CrossFade("InnThemeShort.ogg", false),
        A::UnlockLocationMusic(),
        A::ChapterScreen("PLOT_CHAPTER_3_TITLE", "PLOT_CHAPTER_3_SUBTITLE"),
        A::HideChapterScreen(),
        A::HideBlackout(),
        A::QuestReceived("QuestValuables"),
        A::QuestReceived("QuestExploreForCoin"),
        A::NextLocation(),
    };
    Play(opening);
}

void CPlot::StartFourthChapter()
{
    using A = SAction;
    // The two items are given at once and only if missing, so playing this opening again adds no
    // second copy.
    static const Scene opening = {
        A::AddItemUnlessHeld("BewitchedCrow"),
        A::AddItemUnlessHeld("EstiesBelongings"),
        A::ShowBlackout(),
        A::FadeOutMusic(),
        A::ChapterScreen("PLOT_CHAPTER_4_TITLE", "PLOT_CHAPTER_4_SUBTITLE"),
        A::HideChapterScreen(),
        A::Caption("PLOT_CAPTION_NEXT_DAY"),
        A::ChangeLocation("InnLocation"),
        A::UnlockLocationMusic(),
        A::Dialogue("C401PlanOfAction"),
        A::AdvanceStep(),
        A::NextLocation(),
    };
    Play(opening);
}

void CPlot::StartFifthChapter()
{
    using A = SAction;
    // Nothing here is a direct call: the place, the quest and the step change only as the queue
    // reaches them.
    static const Scene opening = {
        A::ShowBlackout(),
        A::FadeOutMusic(),
        A::ChapterScreen("PLOT_CHAPTER_5_TITLE", "PLOT_CHAPTER_5_SUBTITLE"),
        A::HideChapterScreen(),
        A::Caption("PLOT_CHAPTER_5_CAPTION_NAMELESS"),
        A::ChangeLocation("EerieTownship"),
        A::Dialogue("C501Dinner"),
        A::QuestReceived("QuestFeySpirits"),
        A::AdvanceStep(),
        A::NextLocation(),
    };
    Play(opening);
}

void CPlot::StartSixthChapter()
{
    using A = SAction;
    // The locations are reset before the step advances and travel resumes, so the journey starts
    // from the reset state.
    static const Scene opening = {
        A::ShowBlackout(),
        A::LockLoopingMusic(),
        A::FadeOutMusic(),
        A::ChapterScreen("PLOT_CHAPTER_6_TITLE", "PLOT_CHAPTER_6_SUBTITLE"),
        A::HideChapterScreen(),
        // Told on the dark screen: over the places, the long opening lay over their cards.
        A::Bubble("PLOT_CHAPTER_6_ROAD_1"),
        A::HideBlackout(),
        A::QuestCompleted("QuestDescend"),
        A::Music("TyrfoltsTheme.ogg", false),
        A::UnlockLocationMusic(),
        A::QuestReceived("QuestOpenTeachings"),
        A::QuestReceived("QuestPledges"),
        A::QuestReceived("QuestHumility"),
        A::ResetLocations(),
        A::AdvanceStep(),
        A::NextLocation(),
    };
    Play(opening);
}

void CPlot::StartSeventhChapter()
{
    // The two destinations are set directly, before any queued event runs; the travel flow takes
    // over at step 0.
    using A = SAction;
    // SaveLocations follows both SetNextLocation calls because all three act at once, in list
    // order; earlier, it would miss a destination. BlockRoll is queued, but ahead of NextLocation,
    // so the block is handled before the travel flow begins.
    static const Scene opening = {
        A::ShowBlackout(),
        A::Music("InnThemeShort.ogg", false),
        A::UnlockLocationMusic(),
        A::ChapterScreen("PLOT_CHAPTER_7_TITLE", "PLOT_CHAPTER_7_SUBTITLE"),
        A::HideChapterScreen(),
        A::BlockRoll(),
        A::SetNextLocation("IceMeltStreams", 0),
        A::SetNextLocation("SnowCoveredFoothills", 1),
        A::SaveLocations(),
        A::NextLocation(),
        A::HideBlackout(),
        A::QuestReceived("QuestLeaveSanctuary"),
        A::QuestReceived("QuestWastes"),
    };
    Play(opening);
}
