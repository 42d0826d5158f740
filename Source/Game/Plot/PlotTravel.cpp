/*
 * Holds the table that ties story beats to a chapter, a step and a count of locations entered, and
 * plays the beat that is due. OnNextLocation hands the table to RunRows, which tests the rows from
 * the top against the plot's current state and runs the scene of the first that fits. Scenes in
 * turn change that same state: many end by moving the story on, so that their own row stops
 * matching and another step's row can come due. TriggerStoryDialogue stands apart from the table
 * and plays a two-action scene built from the name it is given.
 */
#include "Game/Plot/Plot.h"

#include "Game/Player/Player.h"
#include "Game/Plot/PlotAction.h"

// Plays one named dialogue and then moves the story on, without looking at the chapter, step or
// counter. A second call runs MoveOn a second time, so a caller must make the call once per beat.
void CPlot::TriggerStoryDialogue(const std::string& dialogueName)
{
    // Play runs the actions as listed, so Dialogue is run before MoveOn touches the story state.
    // The scene is a temporary, and both it and the characters behind c_str() last until Play
    // returns; an action that needs the name beyond that point must hold a copy of its own.
    Play({SAction::Dialogue(dialogueName.c_str()), SAction::MoveOn()});
}

// The pacing of the story: a step's beat plays once enough locations were entered since the step
// began. A beat that moves the story on re-enters here through its own CNextLocationEvent, with the
// counter back at 0.
const std::vector<CPlot::SStoryRow>& CPlot::OnNextLocationRows()
{
    using A = SAction;
    // Each row names a single step, and only step 3 of chapter 3 has two rows; their counters,
    // exactly 0 and at least 7, cannot both fit, so the order of rows decides nothing yet. A new
    // row for a step already listed must exclude the other's counter or stand above it to win.
    // Counter gives a least value: Counter(10) fits at 10 and, if the step has not changed, at 11
    // too. The row for step 0 of chapter 3 has no step action in its scene, so CounterExactly(7)
    // lets it play at 7 and not again at 8.
    static const std::vector<SStoryRow> rows = {
        // The tutorial.
        Row(0, 10, 10, When().Counter(3),
            {A::RemoveExhaustion(), A::Dialogue("P02BeforeTheLich"), A::ForceLocation("AncientLair"),
             A::Fight("TutorialLich", false)},
            true),
        Row(0, 11, 11, When().Counter(4),
            {A::AdvanceStep(), A::SpecialExploration("CursedMountainPass"), A::Bubble("TUTORIAL_LEAVE_WASTES_1"),
             A::SetCanRollLocations(false), A::SetNextLocation("IceMeltStreams", 0),
             A::SetNextLocation("SnowCoveredFoothills", 1), A::SaveLocations()},
            false),
        // Chapter 1.
        Row(1, 2, 2, When().Counter(10), {A::StoryDialogue("C103WhereNow")}, true),
        Row(1, 3, 3, When().Counter(10), {A::StoryDialogue("C104FineYouDont")}, true),
        Row(1, 4, 4, When().Counter(5), {A::StoryDialogue("C105GoingToHazelhedge")}, true),
        Row(1, 5, 5, When().Counter(15),
            {A::RemoveExhaustion(), A::Bubble("PLOT_STRANGER"), A::Dialogue("C106MeetBascaru"),
             A::QuestReceived("QuestVrasuga"), A::ShowBlackout(), A::Caption("PLOT_CAPTION_10M"), A::HideBlackout(),
             A::SpecialExploration("RuinedAbbey"), A::QuestCompleted("QuestAbbey"), A::Dialogue("C107Gryphon"),
             A::QuestCompleted("QuestEquip"), A::QuestReceived("QuestGryphon"), A::ResetLocations(),
             A::Fight("Gryphon", true)},
            true),
        Row(1, 7, 7, When().Counter(1), {A::StoryDialogue("C109Shaking")}, true),
        Row(1, 8, 8, When().Counter(1), {A::StoryDialogue("C110LittleBrother")}, true),
        Row(1, 9, 9, When().Counter(1),
            {A::RemoveExhaustion(), A::FadeOutMusic(), A::LockLocationMusic(), A::SpecialExploration("Hazelhedge"),
             A::Music("EstiesTheme.ogg", false), A::UnlockLocationMusic(), A::QuestCompleted("QuestHazelhedge"),
             A::QuestReceived("QuestLocals"), A::Dialogue("C111Hazelhedge"), A::HideBlackout(),
             A::Bubble("PLOT_CHAPTER_1_HAZELHEDGE_COMMOTION"), A::Dialogue("C112Hazelhedge"),
             A::Bubble("PLOT_CHAPTER_1_GODDESS_ENCOUNTER"), A::QuestReceived("QuestGoddess"),
             A::Fight("TheLadyOfTheWelkin", false)},
            true),
        // Chapter 2.
        Row(2, 1, 1, When().Counter(3), {A::StoryDialogue("C202EvilDead")}, true),
        Row(2, 2, 2, When().Counter(3), {A::StoryDialogue("C203Priest")}, true),
        Row(2, 3, 3, When().Counter(5),
            {A::Dialogue("C204AboutTheCult"), A::AdvanceStep(), A::ResetLocations(), A::Unblock("Cairns"),
             A::NextLocation()},
            true),
        Row(2, 5, 5, When().Counter(10), {A::StoryDialogue("C207MoreHuman")}, true),
        Row(2, 6, 6, When().Counter(7),
            {A::Dialogue("C208Shaking2"), A::AdvanceStep(), A::ResetLocations(), A::Unblock("AboriginalCrypt"),
             A::NextLocation()},
            true),
        Row(2, 8, 8, When().Counter(7), {A::StoryDialogue("C211AngryWithTheGoddess")}, true),
        Row(2, 9, 9, When().Counter(7), {A::StoryDialogue("C212WhySoCalm")}, true),
        Row(2, 10, 10, When().Counter(3), {A::StoryDialogue("C213NotReal")}, true),
        Row(2, 11, 11, When().Counter(3),
            {A::Dialogue("C214NatureOfInsanity"), A::AdvanceStep(), A::ResetLocations(),
             A::ExtraLocation("BlightedSepulcher", 1), A::NextLocation()},
            true),
        Row(2, 13, 13, When().Counter(3), {A::StoryDialogue("C217AboutCasparos")}, true),
        Row(2, 14, 14, When().Counter(3),
            {A::Dialogue("C218FindAnInn"), A::AdvanceStep(), A::ResetLocations(), A::Unblock("InnLocation"),
             A::NextLocation()},
            true),
        // Chapter 3.
        Row(3, 0, 0, When().CounterExactly(7), {A::QuestCompleted("QuestExploreForCoin")}, false),
        // The stranger row below cannot match at 0, so this row stands for both.
        Row(3, 3, 3, When().RollingBlocked().CounterExactly(0), {A::UnblockRoll()}, false),
        Row(3, 3, 3, When().Counter(7),
            {A::Bubble("PLOT_STRANGER"), A::Dialogue("C304OlumTheStranger"), A::AdvanceStep(), A::ResetLocations(),
             A::ExtraLocation("WitchsDen", 2), A::NextLocation()},
            true),
        Row(3, 16, 16, When().Counter(3),
            {A::Bubble("PLOT_FAMILIAR_FIGURE"), A::Dialogue("C316IntoACrow"), A::QuestReceived("QuestCrow"),
             A::ShowBlackout(), A::Caption("PLOT_CAPTION_5H"), A::ChangeLocation("WitchsDen"), A::HideBlackout(),
             A::Dialogue("C317UrtanaFight"), A::QuestCompleted("QuestConvinceUrtana"),
             A::Music("BattleTheme2.ogg", true), A::Fight("UrtanaTheWitch", true)},
            true),
        // Chapter 4.
        Row(4, 1, 1, When().Counter(3), {A::Dialogue("C402ABoat"), A::QuestReceived("QuestBoat"), A::MoveOn()}, true),
        Row(4, 2, 2, When().Counter(3),
            {A::Dialogue("C403MarbancInHazelhedge"), A::ExtraLocation("RiverPirateHideout", 2), A::MoveOn()}, true),
        Row(4, 4, 4, When().Counter(3), {A::Dialogue("C405FrogKing"), A::QuestReceived("QuestLodge"), A::MoveOn()},
            true),
        Row(4, 10, 10, When().Counter(5),
            {A::Bubble("PLOT_CHAPTER_4_STRANGER"), A::Dialogue("C409MeetVrasuga"), A::QuestCompleted("QuestVrasuga"),
             A::Unblock("InnLocation"), A::MoveOn()},
            true),
        Row(4, 14, 14, When().Counter(3), {A::StoryDialogue("C413Questions")}, true),
        Row(4, 15, 15, When().Counter(3), {A::StoryDialogue("C414TalkingTheology")}, true),
        Row(4, 16, 16, When().Counter(2),
            {A::FadeOutMusic(), A::SpecialExploration("CultSanctuary"), A::Music("SanctuaryTheme.ogg", false),
             A::Bubble("PLOT_CHAPTER_4_SANCTUARY"), A::ChangeLocation("InnLocation"),
             A::QuestCompleted("QuestReachSanctuary"), A::Dialogue("C415MeetMasha"), A::MoveOn()},
            true),
        Row(4, 17, 17, When().Counter(5),
            {A::SpecialExploration("TalonpointEncampment"), A::CrossFade("VrasugasTheme.ogg", false),
             A::Dialogue("C416BackAtTalonpoint"), A::QuestReceived("QuestVault"), A::Unblock("DeadForest"),
             A::Unblock("MarshlandRuins"), A::Unblock("HiddenGrotto"), A::Unblock("SubterraneanShrine"),
             A::Unblock("AncientLair"), A::MoveOn()},
            true),
        Row(4, 18, 18, When().Counter(3), {A::StoryDialogue("C417EndOfTheWorld")}, true),
        Row(4, 19, 19, When().Counter(3), {A::StoryDialogue("C418AboutHaircuts")}, true),
        Row(4, 20, 20, When().Counter(5), {A::StoryDialogue("C419AboutSphinxes")}, true),
        Row(4, 21, 21, When().Counter(3), {A::StoryDialogue("C420WhyKillASphinx")}, true),
        Row(4, 22, 22, When().Counter(5),
            {A::Dialogue("C421YouFightWell"), A::ExtraLocation("VaultOfTithes", 2), A::MoveOn()}, true),
        Row(4, 24, 24, When().Counter(3), {A::StoryDialogue("C423YourTithe")}, true),
        Row(4, 25, 25, When().Counter(3), {A::StoryDialogue("C424ToOfferTheCrow")}, true),
        Row(4, 26, 26, When().Counter(3), {A::Dialogue("C425AboutOurAnswers"), A::Unblock("InnLocation"), A::MoveOn()},
            true),
        Row(4, 32, 32, When().Counter(3), {A::StoryDialogue("C431NoGrudgesHeld")}, true),
        Row(4, 33, 33, When().Counter(3),
            {A::Dialogue("C432RothsReasons"), A::ExtraLocation("HighLake", 2), A::MoveOn()}, true),
        // Chapter 5.
        Row(5, 20, 20, When().Counter(3), {A::StoryDialogue("C517AboutTheQuest")}, true),
        Row(5, 21, 21, When().Counter(3), {A::StoryDialogue("C518GoddessAndHighLake")}, true),
        Row(5, 22, 22, When().Counter(3), {A::StoryDialogue("C519TwoTheories")}, true),
        Row(5, 23, 23, When().Counter(3),
            {A::Dialogue("C520FakeCarbuncle"), A::Unblock("CursedMountainPass"), A::MoveOn()}, true),
        Row(5, 25, 25, When().Counter(1), {A::Dialogue("C522WitsEndMyFoot"), A::MoveOn()}, true),
        Row(5, 28, 28, When().Counter(3), {A::ExtraLocation("CultSanctuary", 2), A::MoveOn()}, true),
        Row(5, 35, 35, When().Counter(1),
            {A::BlockRoll(), A::SetNextLocation("IceMeltStreams", 0), A::SetNextLocation("SnowCoveredFoothills", 1),
             A::SaveLocations(), A::MoveOn()},
            true),
        // Chapter 6.
        Row(6, 1, 1, When().Counter(3), {A::Dialogue("C601Dream"), A::MoveOn()}, true),
        Row(6, 3, 3, When().Counter(3), {A::ExtraLocation("BuriedConservatory", 2), A::MoveOn()}, true),
        Row(6, 5, 5, When().Counter(3), {A::StoryDialogue("C604DecisionsDecisions")}, true),
        Row(6, 6, 6, When().Counter(3), {A::ExtraLocation("AustereReliquary", 2), A::MoveOn()}, true),
        Row(6, 8, 8, When().Counter(3), {A::StoryDialogue("C606WhatDoesItMean")}, true),
        Row(6, 9, 9, When().Counter(3),
            {A::Dialogue("C607SomethingFoul"), A::QuestReceived("QuestEvilPresence"), A::MoveOn()}, true),
        Row(6, 10, 10, When().Counter(3), {A::ExtraLocation("WitchsDen", 2), A::MoveOn()}, true),
        Row(6, 15, 15, When().Counter(3),
            {A::Dialogue("C612MakingSenseOfIt"), A::ExtraLocation("WitchsDen", 2), A::MoveOn()}, true),
        Row(6, 19, 19, When().Counter(5),
            {A::Bubble("PLOT_CHAPTER_6_ROAD_2"), A::Dialogue("C617SphinxOfBitterTruths"),
             A::QuestReceived("QuestSaveEstie"), A::MoveOn()},
            true),
        Row(6, 20, 20, When().Counter(3), {A::StoryDialogue("C618InTime")}, true),
        Row(6, 21, 21, When().Counter(3),
            {A::SpecialExploration("VillageRamparts"), A::Dialogue("C619Ramparts"), A::ShowBlackout(),
             A::HideBlackout(), A::Fight("DarkOne", true)},
            true),
        Row(6, 24, 24, When().Counter(3), {A::StoryDialogue("C623AboutVrasuga")}, true),
        Row(6, 25, 25, When().Counter(5), {A::StoryDialogue("C624LookingToTheSkies")}, true),
        Row(6, 26, 26, When().Counter(3),
            {A::Dialogue("C625SphinxJoke"), A::ExtraLocation("CultSanctuary", 2), A::MoveOn()}, true),
        // Chapter 7.
        Row(7, 0, 0, When().Counter(1),
            {A::QuestCompleted("QuestLeaveSanctuary"), A::Bubble("PLOT_CHAPTER_7_STRANGER"),
             A::Dialogue("E01StrangerOnTheRoad"), A::MoveOn()},
            true),
        Row(7, 2, 2, When().Counter(3), {A::ExtraLocation("SeatImmortalWarrior", 3), A::MoveOn()}, true),
        Row(7, 8, 8, When().Counter(3), {A::ExtraLocation("EyeOfTheWorld", 3)}, false),
    };
    // The table is built on the first call and kept for the rest of the program, so the reference
    // stays valid after the return and also while a scene played from it leads back into this
    // hook. The rows are const and hold no progress of their own; the plot's chapter, step and
    // counter are what tell a played beat from one that is due.
    return rows;
}

// Returns the result of the row that played, or false when no row fits. False therefore has two
// meanings: the row for step 11 of chapter 0 plays its whole scene and still returns false. A
// caller cannot take it as proof that nothing happened, and must read the chapter and step anew
// after the call, since a scene may have changed them.
bool CPlot::OnNextLocation()
{
    // Bound by reference, since a copy would duplicate every row and its scene on each call.
    const std::vector<SStoryRow>& rows = OnNextLocationRows();

    // No place is passed, as the rows ask only about the counter and blocked rolling. Take chapter
    // 2, step 3: at counter 4 its row asks for 5 and fails, no other row has that chapter and
    // step, and the answer is false. At 5 the row fits, the dialogue runs first, then AdvanceStep,
    // ResetLocations, Unblock and NextLocation, and the answer is true. In chapter 3, step 3,
    // counter 0 with rolling blocked plays UnblockRoll and answers false; with rolling free no row
    // fits, and the answer is false too.
    return RunRows(rows);
}
