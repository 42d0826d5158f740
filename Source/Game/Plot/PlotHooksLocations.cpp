/*
 * Decides which scripted scene plays when the player reaches a place, and hands it to Play as an
 * ordered list of actions. Scenes tied to story progress sit in static tables whose rows are keyed
 * by chapter and step and picked through RunRows; the rest are written out in the trigger methods,
 * some behind a switch on _step or a test of _locationCounter. The scenes share the step, the
 * quests and the blocked and extra locations, so they depend on one another: what one list adds or
 * blocks, a later one may remove or unblock. The position of an action in its list is its position
 * in the scene.
 */
#include "GUI/MainScene.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "Game/GameManager.h"
#include "Game/Plot/PlotAction.h"

using A = CPlot::SAction;

// The story's reactions to the player arriving at a location, and the scenes that the location and
// place scripts start from their "OnEnter".

const std::vector<CPlot::SStoryRow>& CPlot::OnEnterLocationRows()
{
    // Built on the first call and returned by reference afterwards, so the rows must not depend on
    // anything that changes during play; live conditions belong in When(). The numbers are the
    // chapter and the first and last step: chapter 5, step 4 falls in the row for 2 to 6. No two
    // ranges of the same chapter overlap, so at most one row fits a given chapter and step, and a
    // new row should keep it that way. Where AdvanceStep stands matters too: at step 1 of chapter
    // 5 it precedes the fight, at step 14 it follows the first of two fights.
    static const std::vector<SStoryRow> rows = {
        Row(5, 1, 1, When().Counter(3).Draw(60),
            {A::Dialogue("C502FeyHuntsman"), A::AdvanceStep(), A::SpecialOutcome(),
             A::Bubble("POPUP_TEXT_LOCATION_MONSTER"), A::Fight("FeyHuntsman", false)},
            true),
        Row(5, 2, 6, When().Draw(60),
            {A::SpecialOutcome(), A::Bubble("POPUP_TEXT_LOCATION_MONSTER"), A::Fight("FeyHuntsman", false)}, true),
        Row(5, 9, 9, When().Places({"CursedMountainPass"}), {A::Dialogue("C505CursedPass")}, false),
        Row(5, 10, 10, When().Ring(3),
            {A::Bubble("PLOT_CHAPTER_5_ETCHINGS"), A::Dialogue("C506TabletEtching"), A::QuestReceived("QuestEyeWorld"),
             A::MoveOn()},
            true),
        Row(5, 11, 11, When().Places({"SubterraneanShrine"}).Ring(3),
            {A::Bubble("PLOT_CHAPTER_5_EYE_WORLD"), A::QuestCompleted("QuestEyeWorld"),
             A::ForceLocation("SecretChamber"), A::Bubble("PLOT_CHAPTER_5_SECRET_CHAMBER"),
             A::Dialogue("C507TheEyeOfTheWorld"), A::MoveOn()},
            true),
        Row(5, 12, 12, When().Counter(3).Ring(3).Draw(50),
            {A::Dialogue("C508Wraiths1"), A::Fight("EngorgedWraith", false), A::MoveOn()}, true),
        Row(5, 13, 13, When().Ring(3).Draw(50),
            {A::Dialogue("C509Wraiths2"), A::Fight("EngorgedWraith", false), A::MoveOn()}, true),
        Row(5, 14, 14, When().Ring(3).Draw(50),
            {A::Dialogue("C510Wraiths3"), A::Fight("EngorgedWraith", false), A::AdvanceStep(),
             A::ForceLocation("SeatImmortalWarrior"), A::QuestCompleted("QuestImmortalWarrior2"),
             A::Dialogue("C511SeatOfTheWarrior"), A::MultiFight({"Wraith", "LesserWraith", "FeebleWraith"}, true)},
            true),
        Row(5, 27, 27, When().Counter(3).Draw(35),
            {A::Dialogue("C524EvilSpirit"), A::Bubble("POPUP_TEXT_LOCATION_MONSTER"), A::Fight("WickedSpirit", false),
             A::Dialogue("C525ChangeOfPlan"), A::QuestReceived("QuestSanctuary"), A::MoveOn()},
            true),
        Row(5, 36, 36, When().Places({"IceMeltStreams", "SnowCoveredFoothills"}),
            {A::UnblockRoll(), A::Dialogue("C533TyrfoltsDeath"), A::AdvanceChapter(), A::StartChapter(6)}, true),
        Row(6, 4, 4, When().Places({"BuriedConservatory"}),
            {A::CrossFade("InnThemeShort.ogg", false), A::Dialogue("C603SphinxOfOpenTeachings"),
             A::QuestCompleted("QuestOpenTeachings"), A::RemoveExtraLocation("BuriedConservatory", 2), A::MoveOn()},
            true),
        Row(6, 7, 7, When().Places({"AustereReliquary"}),
            {A::CrossFade("InnThemeShort.ogg", false), A::Dialogue("C605SphinxOfHumility"),
             A::QuestCompleted("QuestHumility"), A::RemoveExtraLocation("AustereReliquary", 2), A::MoveOn()},
            true),
        Row(6, 12, 12, When().Places({"FeyMounds", "FloweringFen"}).Wanted("MandrakeRoot"),
            {A::ItemFound("MandrakeRoot", true), A::NextLocation()}, true),
        Row(6, 15, 16, When().Places({"AboriginalCrypt", "Cairns", "MarshlandRuins"}).Wanted("AboriginalDreamcatcher"),
            {A::ItemFound("AboriginalDreamcatcher", true), A::NextLocation()}, true),
        Row(7, 0, 0, When().Places({"IceMeltStreams", "SnowCoveredFoothills"}), {A::UnblockRoll()}, false),
        Row(7, 3, 3, When().Places({"SeatImmortalWarrior"}),
            {A::AdvanceStep(), A::Dialogue("E02VolsicsMemory1"), A::Fight("RavenousSpecter", true)}, true),
        Row(7, 8, 8, When().Places({"EyeOfTheWorld"}),
            {A::FadeOutMusic(), A::LockLocationMusic(), A::Bubble("PLOT_CHAPTER_7_EYE_OF_THE_WORLD"), A::ShowBlackout(),
             A::Caption("PLOT_CAPTION_TIME_SOME"), A::HideBlackout(), A::Dialogue("E06VrasugaBattle"),
             A::Fight("VrasugaEnemy", true)},
            true),
    };
    return rows;
}

// Returns false when the name is not an explorable location or when the tutorial has no scene for
// the current step; otherwise the answer comes from the tutorial scene or from RunRows.
bool CPlot::OnEnterLocation(const std::string& locationName)
{
    // The story's own reactions to an explorable location, by chapter and step (the tutorial's act
    // on the scene too, see EnterTutorialLocation).
    const std::vector<SStoryRow>& rows = OnEnterLocationRows();

    // Inns, merchants and the other places are not the story's to take over here.
    CPlace* location = FindLocation(locationName);
    // This test has to come before the tutorial branch, which dereferences the pointer.
    if (location == nullptr)
        return false;
    // The tutorial is split off before the table is searched, because its scenes touch widgets and
    // read the location's popup text, which fixed rows cannot do.
    if (_chapter == TutorialChapter)
        return EnterTutorialLocation(*location);
    return RunRows(rows, locationName);
}

// Chooses by step alone: the location's name is not checked, so whichever explorable location the
// player enters at a handled step starts that step's scene. The location itself is read just at
// step 6, for its popup text.
bool CPlot::EnterTutorialLocation(CPlace& location)
{
    switch (_step)
    {
    case 4:
        // Without a main scene just the glow calls are skipped; the script below still plays and
        // the step still advances.
        if (_mainScene != nullptr)
        {
            _mainScene->GetExplorationWidget()->GetAButton()->HideGlow();
            _mainScene->GetExplorationWidget()->GetBButton()->HideGlow();
        }
        // AdvanceStep is part of the list, so once it has run a further arrival no longer lands in
        // this case.
        Play({A::ItemFound("EmpyrealSword", true), A::Bubble("TUTORIAL_EQUIPMENT_1"), A::AdvanceStep(),
              A::ShowBottomPanel(), A::TutorialEquipment()});
        return true;
    case 6:
    {
        // The tutorial's next pair of destinations is fixed; it is in place before the travel goes on.
        // The place tells what lies there, as every find does: the popup names the valuable, and a
        // bubble saying "a valuable" before it said the same thing twice. The lessons about the ring
        // stand below its popup, which stays open over them.
        const std::string find = location.GetPopupText().empty() ? "OUTCOME_VALUABLE_ITEM" : location.GetPopupText();
        // An empty popup text has been replaced by the general valuable-item text, so the first
        // bubble always has a key to show. Both destination slots, 0 and 1, are filled before
        // SaveLocations, so that the saved pair is the fixed one, and NextLocation has to stay
        // last.
        Play({A::Bubble(find.c_str()), A::ItemFound("RubyRing", false), A::LowBubble("TUTORIAL_VALUABLES_1"),
              A::LowBubble("TUTORIAL_VALUABLES_2"), A::ShowBottomPanel(), A::UnlockValuables(), A::AdvanceStep(),
              A::SetNextLocation("TutorialPetrifiedWoods", 0), A::SetNextLocation("TutorialHauntedMine", 1),
              A::SaveLocations(), A::NextLocation()});
        return true;
    }
    case 7:
        // Unlike the other tutorial cases, this list holds no AdvanceStep: it ends with the fight
        // and leaves the step as it was.
        Play({A::SpecialOutcome(), A::Bubble("POPUP_TEXT_LOCATION_MONSTER"), A::Fight("SpecterOfTheWastes", false)});
        return true;
    case 12:
        // The widgets are hidden by direct calls before the list is handed to Play, so they do not
        // wait for the bubble or the dialogue.
        if (_mainScene != nullptr)
        {
            _mainScene->GetExplorationWidget()->Hide();
            _mainScene->GetLogFrameWidget()->Hide();
        }
        Play({A::Bubble("TUTORIAL_LEAVE_WASTES_2"), A::AdvanceStep(), A::SpecialExploration("InnLocation"),
              A::QuestCompleted("QuestReachSafety"), A::Dialogue("P04DrownInMead")});
        return true;
    // Steps without a scene of their own report false, which OnEnterLocation passes straight on to
    // its caller.
    default:
        return false;
    }
}

// Tests neither chapter nor step and does not advance the story, so the caller must pick the right
// moment; a second call would play the same scene again.
void CPlot::TriggerCairnsEvent()
{
    Play({A::CrossFade("TyrfoltsTheme.ogg", false), A::Dialogue("C205Cairns"), A::SpecialOutcome(),
          A::Fight("AngryDead", false)});
}

// Built like the Cairns scene, with the same duty on the caller: nothing here checks whether the
// scene is due or has already played.
void CPlot::TriggerCryptEvent()
{
    Play({A::CrossFade("TyrfoltsTheme.ogg", false), A::Dialogue("C209AboriginalCrypt"), A::SpecialOutcome(),
          A::Fight("RisenSkeleton", false)});
}

// AnyValue stands in the chapter's place, so the step alone selects a row and the caller must make
// sure the chapter is the right one. Step 11 plays its dialogue and advances before showing the
// merchant; the row for step 12 shows the same merchant without the dialogue, which covers a
// return visit.
const std::vector<CPlot::SStoryRow>& CPlot::TriggerMerrowInnEventRows()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(AnyValue, 11, 11,
                 {A::Dialogue("C410MessengerPigeon"), A::AdvanceStep(), A::ShowMerchant("MerchantStableBoy")}),
        SceneRow(AnyValue, 12, 12, {A::ShowMerchant("MerchantStableBoy")}),
        SceneRow(AnyValue, 8, 8, {A::ShowMerchant("YoungPirate")}),
    };
    return rows;
}

// Needs _player to be set. The current location changes even if no row fits the step, and the
// result of RunRows is dropped, so the caller does not learn whether a scene was found.
void CPlot::TriggerMerrowInnEvent()
{
    // The inn's scenes play at the inn of the exploration screen, whatever the story does next.
    _player->SetCurrentLocation("InnLocation");
    const std::vector<SStoryRow>& rows = TriggerMerrowInnEventRows();
    RunRows(rows);
}

void CPlot::TriggerHilltopVillageEvent()
{
    // The scene is split over two Play calls because the choice of places comes from the game
    // manager and not from an action. It has to be queued between them: merged into one list, the
    // step change and NextLocation would come ahead of the choice.
    Play({A::Dialogue("C302HilltopVillage"), A::Bubble("POPUP_TEXT_PLACES_WOODLAND_FORT")});
    // Queues the choice of places right behind the dialogue and the bubble.
    if (_gameManager != nullptr)
        _gameManager->ResolveMultiplePlacesOutcome();
    // Runs without a game manager as well, so the story still moves on when the choice was
    // skipped.
    Play({A::AdvanceStep(), A::NextLocation()});
}

// The ring is changed before the locations are reset, and NextLocation follows both. Step 8 of
// TriggerMountainsEvent keeps the same order for its change to ring 2.
void CPlot::TriggerLornEvent()
{
    Play({A::Dialogue("C306Lorn"), A::AdvanceStep(), A::ChangeRing(4), A::ResetLocations(), A::NextLocation()});
}

// The crypt is removed under both 1 and 2 because the chapter 3 row of TriggerInnEventRows adds it
// under both. Dropping either removal would leave one of the two entries behind.
void CPlot::TriggerPrehistoricCryptEvent()
{
    Play({A::ItemFound("AncientUrn", true), A::Dialogue("C315AncientUrn"), A::QuestCompleted("QuestAshes"),
          A::RemoveExtraLocation("PrehistoricCrypt", 1), A::RemoveExtraLocation("PrehistoricCrypt", 2), A::MoveOn()});
}

// Blocks fourteen locations, and does so before ResetLocations and NextLocation so that the blocks
// are in place when those run. TriggerVaultEvent lifts part of this list by name, so a location
// added here stays blocked after that scene unless it is added there too.
void CPlot::TriggerTalonpointEvent()
{
    Play({A::CrossFade("VrasugasTheme.ogg", false),
          A::QuestCompleted("QuestTalonpoint"),
          A::Dialogue("C412Talonpoint"),
          A::AdvanceStep(),
          A::RemoveExtraLocation("TalonpointEncampment", 2),
          A::QuestReceived("QuestReachSanctuary"),
          A::Block("SunlitShallows"),
          A::Block("DenOfThieves"),
          A::Block("DeadForest"),
          A::Block("FloweringFen"),
          A::Block("HiddenGrotto"),
          A::Block("MarshlandRuins"),
          A::Block("LakesideTown"),
          A::Block("SubterraneanShrine"),
          A::Block("PrimordialThicket"),
          A::Block("AncientLair"),
          A::Block("FeyMounds"),
          A::Block("CursedMountainPass"),
          A::Block("HauntedFord"),
          A::Block("EnchantedMeadow"),
          A::ResetLocations(),
          A::NextLocation()});
}

// Nine of the fourteen are unblocked here. DeadForest, HiddenGrotto, MarshlandRuins,
// SubterraneanShrine and AncientLair are the five left out, while InnLocation becomes blocked in
// addition.
void CPlot::TriggerVaultEvent()
{
    // Five of the locations blocked at Talonpoint stay blocked.
    Play({A::CrossFade("InnThemeShort.ogg", false), A::Dialogue("C422TheVaultOfTithes"),
          A::QuestCompleted("QuestVault"), A::QuestReceived("QuestMountains"), A::Unblock("SunlitShallows"),
          A::Unblock("DenOfThieves"), A::Unblock("FloweringFen"), A::Unblock("LakesideTown"),
          A::Unblock("PrimordialThicket"), A::Unblock("FeyMounds"), A::Unblock("CursedMountainPass"),
          A::Unblock("HauntedFord"), A::Unblock("EnchantedMeadow"), A::Block("InnLocation"),
          A::RemoveExtraLocation("VaultOfTithes", 2), A::MoveOn()});
}

// AdvanceChapter comes right before StartChapter, as in the other scenes here that end a chapter.
// StartChapter takes a written-out number, so it has to be kept in line with the chapter being
// entered, here 5.
void CPlot::TriggerHighlakeEvent()
{
    Play({A::FadeOutMusic(), A::LockLocationMusic(), A::Dialogue("C433HighLake"), A::QuestCompleted("QuestHighlake"),
          A::RemoveExtraLocation("HighLake", 2), A::AdvanceChapter(), A::StartChapter(5)});
}

void CPlot::CheckFrogKingEncounter()
{
    // The counter is tested first, so no draw is made below 5: at 4 the arrival goes straight to
    // the ordinary outcome, at 5 the draw decides. Both branches queue something, so the arrival
    // is always resolved.
    if (_locationCounter >= 5 && DrawBelow(75))
        Play({A::Bubble("PLOT_CHAPTER_4_FROG_KING"), A::SpecialOutcome(), A::Fight("FrogKing", false)});
    else
        Play({A::ResolveOutcome()});
}

// The same place serves two chapters, so the rows name the chapter as well as the step. The
// chapter 2 scene ends in a fight and leaves the step alone. The chapter 4 scene trades the
// sepulcher for CultSanctuary under 2, the entry that the step 31 row of TriggerSanctuaryEventRows
// removes again.
const std::vector<CPlot::SStoryRow>& CPlot::TriggerSepulcherEventRows()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(2, 12, 12,
                 {A::LockLocationMusic(), A::FadeOutMusic(), A::Dialogue("C215BlightedSepulcher"), A::SpecialOutcome(),
                  A::Fight("SkeletalBrute", false)}),
        SceneRow(4, 30, 30,
                 {A::LockLocationMusic(), A::CrossFade("CasparosTheme.ogg", false), A::Dialogue("C429FreeingCasparos"),
                  A::QuestCompleted("QuestExorcise"), A::QuestReceived("QuestBloodcurse"),
                  A::QuestReceived("QuestCasparos3"), A::RemoveExtraLocation("BlightedSepulcher", 1),
                  A::ExtraLocation("CultSanctuary", 2), A::MoveOn()}),
    };
    return rows;
}

void CPlot::TriggerSepulcherEvent()
{
    const std::vector<SStoryRow>& rows = TriggerSepulcherEventRows();
    RunRows(rows);
}

// The rows name their chapter, unlike those of the Merrow inn. In the chapter 2 scene the caption
// has to stand between ShowBlackout and HideBlackout, with the next day's dialogue after the
// screen returns. The chapter 3 scene adds PrehistoricCrypt under both 1 and 2, and
// TriggerPrehistoricCryptEvent must clear the same two.
const std::vector<CPlot::SStoryRow>& CPlot::TriggerInnEventRows()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(2, 15, 15,
                 {A::FadeOutMusic(), A::LockLocationMusic(), A::QuestCompleted("QuestFindSafety"),
                  A::Dialogue("C219MythsAndPie"), A::ShowBlackout(), A::Caption("PLOT_CAPTION_NEXT_DAY"),
                  A::HideBlackout(), A::Dialogue("C220NextDay"), A::AdvanceChapter(), A::StartChapter(3)}),
        SceneRow(3, 14, 14,
                 {A::Dialogue("C314BascaruTheWhitesmith"), A::ExtraLocation("PrehistoricCrypt", 1),
                  A::ExtraLocation("PrehistoricCrypt", 2), A::MoveOn()}),
        SceneRow(4, 5, 5,
                 {A::Bubble("PLOT_CHAPTER_4_MERROW_INN"), A::QuestCompleted("QuestLodge"),
                  A::Dialogue("C406YoungPirate"), A::QuestReceived("QuestJournal"), A::MoveOn()}),
        SceneRow(4, 27, 27,
                 {A::QuestCompleted("QuestMountains"), A::Dialogue("C426TheHiddenCarbuncle"),
                  A::QuestReceived("QuestExorcise"), A::MoveOn()}),
        SceneRow(5, 26, 26, {A::Dialogue("C523GloomAroundHighRoad"), A::MoveOn()}),
    };
    return rows;
}

// The location is set directly, before a row is looked up, so it changes even when the inn has no
// scene for the current chapter and step.
void CPlot::TriggerInnEvent()
{
    // The inn's scenes play at the inn of the exploration screen, whatever the story does next.
    _player->SetCurrentLocation("InnLocation");
    const std::vector<SStoryRow>& rows = TriggerInnEventRows();
    RunRows(rows);
}

const std::vector<CPlot::SStoryRow>& CPlot::TriggerEtchedOakEventRows()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(4, 28, 28,
                 {A::Bubble("PLOT_CHAPTER_4_OAK"), A::Dialogue("C427ExorcismFind"), A::QuestCompleted("QuestCasparos2"),
                  A::QuestReceived("QuestExorcise2"), A::AdvanceStep(), A::NextLocation()}),
        SceneRow(6, 2, 2,
                 {A::Dialogue("C602SphinxEtchings"), A::ResetLocations(), A::AdvanceStep(), A::NextLocation()}),
    };
    return rows;
}

// Passes on the result of RunRows, where the other table-driven triggers here drop it, so the
// caller can act differently when the oak has no scene for the current step.
bool CPlot::TriggerEtchedOakEvent()
{
    const std::vector<SStoryRow>& rows = TriggerEtchedOakEventRows();
    return RunRows(rows);
}

// The chapter 3 scene replaces WitchsDen with VillageOfLorn under 2, which step 8 of
// TriggerMountainsEvent later removes. Two of the quests it hands out are completed elsewhere:
// QuestLampCarrier in TriggerMountainsEvent and QuestAshes in TriggerPrehistoricCryptEvent. In
// chapter 6 the rows for steps 12 and 16 change nothing in the story, so the merchant can be
// visited repeatedly while OnEnterLocationRows looks for the wanted item at those same steps.
const std::vector<CPlot::SStoryRow>& CPlot::TriggerWitchDenEventRows()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(3, 4, 4,
                 {A::CrossFade("LocationQuirky.ogg", false), A::Dialogue("C305WitchsDen"),
                  A::QuestReceived("QuestConvinceUrtana"), A::QuestReceived("QuestLampCarrier"),
                  A::QuestReceived("QuestHair"), A::QuestReceived("QuestWishbone"), A::QuestReceived("QuestAshes"),
                  A::RemoveExtraLocation("WitchsDen", 2), A::ExtraLocation("VillageOfLorn", 2), A::MoveOn()}),
        SceneRow(6, 11, 11,
                 {A::Dialogue("C608MarbancsLair"), A::QuestCompleted("QuestEvilPresence"),
                  A::QuestReceived("QuestMandrake"), A::MoveOn()}),
        SceneRow(6, 12, 12, {A::Bubble("PLOT_CHAPTER_6_COMPONENTS_1"), A::ShowMerchant("MerchantMarbanc")}),
        SceneRow(6, 16, 16, {A::Bubble("PLOT_CHAPTER_6_COMPONENTS_2"), A::ShowMerchant("MerchantMarbanc2")}),
    };
    return rows;
}

void CPlot::TriggerWitchDenEvent()
{
    const std::vector<SStoryRow>& rows = TriggerWitchDenEventRows();
    RunRows(rows);
}

// Looks at the step without checking the chapter, so the caller must call it in the right one.
// Steps 6 to 8 always queue something; at other steps nothing is queued, not even the ordinary
// outcome.
void CPlot::TriggerMountainsEvent()
{
    switch (_step)
    {
    case 6:
        Play({A::Bubble("PLOT_CHAPTER_3_MOUNTAINS"), A::AdvanceStep(), A::NextLocation()});
        return;
    case 7:
        // The spirit needs a counter of at least 5 and then a lucky draw: at 4 no draw is made,
        // and at 5 or more a failed draw gives the ordinary outcome and leaves the step at 7 for
        // another try.
        if (_locationCounter >= 5 && DrawBelow(15))
            Play({A::Bubble("PLOT_CHAPTER_3_SPIRIT"), A::Dialogue("C307LampSpirit"),
                  A::QuestCompleted("QuestLampCarrier"), A::MoveOn()});
        else
            Play({A::ResolveOutcome()});
        return;
    case 8:
        // No draw here: a counter of 2 gives the ordinary outcome, 3 always starts the story. The
        // list moves the player to VillageOfLorn, swaps the extra location under 2 for
        // SanctuaryPath, and settles the step and the ring before the locations are reset.
        if (_locationCounter >= 3)
            Play({A::Dialogue("C308ShepherdsStory"), A::ChangeLocation("VillageOfLorn"),
                  A::RemoveExtraLocation("VillageOfLorn", 2), A::ExtraLocation("SanctuaryPath", 2), A::AdvanceStep(),
                  A::ChangeRing(2), A::ResetLocations(), A::NextLocation()});
        else
            Play({A::ResolveOutcome()});
        return;
    default:
        return;
    }
}

// CultSanctuary is removed under 2 in the rows for chapters 4 and 6, but not in chapter 5, where
// the scene ends in the fight without moving the step. The chapter 6 row unblocks
// CursedMountainPass before the chapter changes.
const std::vector<CPlot::SStoryRow>& CPlot::TriggerSanctuaryEventRows()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(4, 31, 31,
                 {A::CrossFade("SanctuaryTheme.ogg", false), A::Dialogue("C430LiftingTheCurse"),
                  A::QuestReceived("QuestHighlake"), A::RemoveExtraLocation("CultSanctuary", 2), A::MoveOn()}),
        SceneRow(5, 29, 29,
                 {A::SpecialOutcome(), A::LockLocationMusic(), A::CrossFade("BattleTheme2.ogg", true),
                  A::Fight("DarkOne", false)}),
        SceneRow(6, 27, 27,
                 {A::CrossFade("SanctuaryTheme.ogg", false), A::QuestCompleted("QuestSanctuary2"),
                  A::Dialogue("C626Asylum"), A::RemoveExtraLocation("CultSanctuary", 2),
                  A::Unblock("CursedMountainPass"), A::AdvanceChapter(), A::StartChapter(7)}),
    };
    return rows;
}

void CPlot::TriggerSanctuaryEvent()
{
    const std::vector<SStoryRow>& rows = TriggerSanctuaryEventRows();
    RunRows(rows);
}

// Matches on the step in whatever chapter is running, so the caller has to limit the calls to the
// proper one. Both rows remove the hideout under 2, so it must be added again between step 3 and
// step 9 for the second visit.
const std::vector<CPlot::SStoryRow>& CPlot::TriggerPirateHideoutEventRows()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(AnyValue, 3, 3,
                 {A::CrossFade("LocationQuirky.ogg", true), A::Bubble("PLOT_CHAPTER_4_PIRATE_HIDEOUT"),
                  A::Dialogue("C404TheRiverPirates"), A::QuestReceived("QuestFrogKing"),
                  A::RemoveExtraLocation("RiverPirateHideout", 2), A::MoveOn()}),
        SceneRow(AnyValue, 9, 9,
                 {A::Dialogue("C408FrogKingsHead"), A::QuestCompleted("QuestBoat"), A::QuestReceived("QuestPigeon"),
                  A::RemoveExtraLocation("RiverPirateHideout", 2), A::Block("InnLocation"), A::MoveOn()}),
    };
    return rows;
}

void CPlot::TriggerPirateHideoutEvent()
{
    const std::vector<SStoryRow>& rows = TriggerPirateHideoutEventRows();
    RunRows(rows);
}

// Plays either the find or the ordinary outcome for the current location. Nothing is removed from
// the table after a find; WaitsFor decides whether the item is still due.
void CPlot::CheckQuestItems()
{
    // Each exorcism item of the chapter lies at its own locations; it is handed out once.
    struct SQuestItem
    {
        const char* location;
        const char* item;
    };
    // An item may have several locations, but a location may appear just once, because the search
    // ends at the first match. ConsecratedSpringWater and TabletOfPaganLore each have a location
    // that TriggerTalonpointEvent does not block, such as HolyGrove and AboriginalCrypt.
    static const SQuestItem items[] = {
        {"FeyMounds", "FeySpearheads"},           {"SubterraneanShrine", "ConsecratedSpringWater"},
        {"HolyGrove", "ConsecratedSpringWater"},  {"SacredHill", "ConsecratedSpringWater"},
        {"AboriginalCrypt", "TabletOfPaganLore"}, {"MarshlandRuins", "TabletOfPaganLore"},
    };
    CPlace* place = _player->GetCurrentLocation();
    // With no current place, or one that is not a location, nothing is queued at all, not even the
    // ordinary outcome.
    if (place == nullptr || !place->IsLocation())
        return;
    for (const SQuestItem& entry : items)
    {
        if (place->GetName() != entry.location)
            continue;
        // Leaves the loop instead of the method, so a location whose item is not wanted still gets
        // its ordinary outcome. At HolyGrove the first two entries are passed over, the third
        // matches, and a false answer here leads to ResolveOutcome.
        if (!WaitsFor(entry.item))
            break;
        Play({A::ItemFound(entry.item, true), A::NextLocation()});
        // Returning here keeps the ordinary outcome from being queued behind the find.
        return;
    }
    Play({A::ResolveOutcome()});
}

// Plays without any check of its own. SanctuaryPath becomes an extra location at step 8 of
// TriggerMountainsEvent, and this list does not remove it. SpecialExploration has to stay between
// the two dialogues, so that the second dialogue and the fight follow the change to CultSanctuary.
void CPlot::TriggerSanctuaryPathEvent()
{
    Play({A::LockLocationMusic(), A::CrossFade("LocationQuirky.ogg", false), A::Dialogue("C309SanctuaryRoad"),
          A::SpecialExploration("CultSanctuary"), A::Bubble("PLOT_CHAPTER_3_ARMED_MEN"), A::Dialogue("C310ABandits"),
          A::MultiFight({"Brigand1Enemy", "Brigand2Enemy"}, true)});
}
