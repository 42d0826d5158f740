#include "Game/Plot/Plot.h"

#include "Game/Player/Player.h"
#include "Game/Plot/PlotAction.h"

void CPlot::TriggerStoryDialogue(const std::string& dialogueName)
{
    Play({SAction::Dialogue(dialogueName.c_str()), SAction::MoveOn()});
}

// The pacing of the story: a step's beat plays once enough locations were entered since the step
// began. A beat that moves the story on re-enters here through its own CNextLocationEvent, with the
// counter back at 0.
bool CPlot::OnNextLocation()
{
    using A = SAction;
    enum class ETest
    {
        AtLeast,
        Exactly,
        // Rolling destinations switched off and nothing entered yet.
        RollingBlockedAtZero,
    };
    struct SBeat
    {
        int chapter;
        int step;
        ETest test;
        int counter;
        Scene actions;
        bool result;
    };
    constexpr ETest AtLeast = ETest::AtLeast;

    static const std::vector<SBeat> beats = {
        // The tutorial.
        {0, 10, AtLeast, 3,
         {A::RemoveExhaustion(), A::Dialogue("P02BeforeTheLich"), A::ForceLocation("AncientLair"),
          A::Fight("TutorialLich", false, false)},
         true},
        {0, 11, AtLeast, 4,
         {A::Queue<CAdvancePlotStepEvent>(), A::SpecialExploration("CursedMountainPass"),
          A::Bubble("TUTORIAL_LEAVE_WASTES_1"), A::SetCanRollLocations(false),
          A::SetNextLocation("IceMeltStreams", 0), A::SetNextLocation("SnowCoveredFoothills", 1), A::SaveLocations()},
         false},
        // Chapter 1.
        {1, 2, AtLeast, 10, {A::StoryDialogue("C103WhereNow")}, true},
        {1, 3, AtLeast, 10, {A::StoryDialogue("C104FineYouDont")}, true},
        {1, 4, AtLeast, 5, {A::StoryDialogue("C105GoingToHazelhedge")}, true},
        {1, 5, AtLeast, 15,
         {A::RemoveExhaustion(), A::Bubble("PLOT_STRANGER"), A::Dialogue("C106MeetBascaru"),
          A::QuestReceived("QuestVrasuga"), A::Queue<CShowBlackoutEvent>(), A::Caption("PLOT_CAPTION_10M"),
          A::Queue<CHideBlackoutEvent>(), A::SpecialExploration("RuinedAbbey"), A::QuestCompleted("QuestAbbey"),
          A::Dialogue("C107Gryphon"), A::QuestCompleted("QuestEquip"), A::QuestReceived("QuestGryphon"),
          A::Queue<CResetLocationsEvent>(), A::Fight("Gryphon", false, true)},
         true},
        {1, 7, AtLeast, 1, {A::StoryDialogue("C109Shaking")}, true},
        {1, 8, AtLeast, 1, {A::StoryDialogue("C110LittleBrother")}, true},
        {1, 9, AtLeast, 1,
         {A::RemoveExhaustion(), A::Queue<CFadeOutMusicEvent>(), A::Queue<CLockLocationMusicEvent>(),
          A::SpecialExploration("Hazelhedge"), A::Music("EstiesTheme.ogg", false),
          A::Queue<CUnlockLocationMusicEvent>(), A::QuestCompleted("QuestHazelhedge"), A::QuestReceived("QuestLocals"),
          A::Dialogue("C111Hazelhedge"), A::Queue<CHideBlackoutEvent>(),
          A::Bubble("PLOT_CHAPTER_1_HAZELHEDGE_COMMOTION"), A::Dialogue("C112Hazelhedge"),
          A::Bubble("PLOT_CHAPTER_1_GODDESS_ENCOUNTER"), A::QuestReceived("QuestGoddess"),
          A::Fight("TheLadyOfTheWelkin", false, false)},
         true},
        // Chapter 2.
        {2, 1, AtLeast, 3, {A::StoryDialogue("C202EvilDead")}, true},
        {2, 2, AtLeast, 3, {A::StoryDialogue("C203Priest")}, true},
        {2, 3, AtLeast, 5,
         {A::Dialogue("C204AboutTheCult"), A::Queue<CAdvancePlotStepEvent>(), A::Queue<CResetLocationsEvent>(),
          A::Unblock("Cairns"), A::Queue<CNextLocationEvent>()},
         true},
        {2, 5, AtLeast, 10, {A::StoryDialogue("C207MoreHuman")}, true},
        {2, 6, AtLeast, 7,
         {A::Dialogue("C208Shaking2"), A::Queue<CAdvancePlotStepEvent>(), A::Queue<CResetLocationsEvent>(),
          A::Unblock("AboriginalCrypt"), A::Queue<CNextLocationEvent>()},
         true},
        {2, 8, AtLeast, 7, {A::StoryDialogue("C211AngryWithTheGoddess")}, true},
        {2, 9, AtLeast, 7, {A::StoryDialogue("C212WhySoCalm")}, true},
        {2, 10, AtLeast, 3, {A::StoryDialogue("C213NotReal")}, true},
        {2, 11, AtLeast, 3,
         {A::Dialogue("C214NatureOfInsanity"), A::Queue<CAdvancePlotStepEvent>(), A::Queue<CResetLocationsEvent>(),
          A::ExtraLocation("BlightedSepulcher", 1), A::Queue<CNextLocationEvent>()},
         true},
        {2, 13, AtLeast, 3, {A::StoryDialogue("C217AboutCasparos")}, true},
        {2, 14, AtLeast, 3,
         {A::Dialogue("C218FindAnInn"), A::Queue<CAdvancePlotStepEvent>(), A::Queue<CResetLocationsEvent>(),
          A::Unblock("InnLocation"), A::Queue<CNextLocationEvent>()},
         true},
        // Chapter 3.
        {3, 0, ETest::Exactly, 7, {A::QuestCompleted("QuestExploreForCoin")}, false},
        // The stranger row below cannot match at 0, so this row stands for both.
        {3, 3, ETest::RollingBlockedAtZero, 0, {A::Queue<CUnblockLocationRollEvent>()}, false},
        {3, 3, AtLeast, 7,
         {A::Bubble("PLOT_STRANGER"), A::Dialogue("C304OlumTheStranger"), A::Queue<CAdvancePlotStepEvent>(),
          A::Queue<CResetLocationsEvent>(), A::ExtraLocation("WitchsDen", 2), A::Queue<CNextLocationEvent>()},
         true},
        {3, 16, AtLeast, 3,
         {A::Bubble("PLOT_FAMILIAR_FIGURE"), A::Dialogue("C316IntoACrow"), A::QuestReceived("QuestCrow"),
          A::Queue<CShowBlackoutEvent>(), A::Caption("PLOT_CAPTION_5H"), A::ChangeLocation("WitchsDen"),
          A::Queue<CHideBlackoutEvent>(), A::Dialogue("C317UrtanaFight"), A::QuestCompleted("QuestConvinceUrtana"),
          A::Music("BattleTheme2.ogg", true), A::Fight("UrtanaTheWitch", false, true)},
         true},
        // Chapter 4.
        {4, 1, AtLeast, 3, {A::Dialogue("C402ABoat"), A::QuestReceived("QuestBoat"), A::MoveOn()}, true},
        {4, 2, AtLeast, 3,
         {A::Dialogue("C403MarbancInHazelhedge"), A::ExtraLocation("RiverPirateHideout", 2), A::MoveOn()},
         true},
        {4, 4, AtLeast, 3, {A::Dialogue("C405FrogKing"), A::QuestReceived("QuestLodge"), A::MoveOn()}, true},
        {4, 10, AtLeast, 5,
         {A::Bubble("PLOT_CHAPTER_4_STRANGER"), A::Dialogue("C409MeetVrasuga"), A::QuestCompleted("QuestVrasuga"),
          A::Unblock("InnLocation"), A::MoveOn()},
         true},
        {4, 14, AtLeast, 3, {A::StoryDialogue("C413Questions")}, true},
        {4, 15, AtLeast, 3, {A::StoryDialogue("C414TalkingTheology")}, true},
        {4, 16, AtLeast, 2,
         {A::Queue<CFadeOutMusicEvent>(), A::SpecialExploration("CultSanctuary"), A::Music("SanctuaryTheme.ogg", false),
          A::Bubble("PLOT_CHAPTER_4_SANCTUARY"), A::ChangeLocation("InnLocation"),
          A::QuestCompleted("QuestReachSanctuary"), A::Dialogue("C415MeetMasha"), A::MoveOn()},
         true},
        {4, 17, AtLeast, 5,
         {A::SpecialExploration("TalonpointEncampment"), A::CrossFade("VrasugasTheme.ogg", false),
          A::Dialogue("C416BackAtTalonpoint"), A::QuestReceived("QuestVault"), A::Unblock("DeadForest"),
          A::Unblock("MarshlandRuins"), A::Unblock("HiddenGrotto"), A::Unblock("SubterraneanShrine"),
          A::Unblock("AncientLair"), A::MoveOn()},
         true},
        {4, 18, AtLeast, 3, {A::StoryDialogue("C417EndOfTheWorld")}, true},
        {4, 19, AtLeast, 3, {A::StoryDialogue("C418AboutHaircuts")}, true},
        {4, 20, AtLeast, 5, {A::StoryDialogue("C419AboutSphinxes")}, true},
        {4, 21, AtLeast, 3, {A::StoryDialogue("C420WhyKillASphinx")}, true},
        {4, 22, AtLeast, 5, {A::Dialogue("C421YouFightWell"), A::ExtraLocation("VaultOfTithes", 2), A::MoveOn()}, true},
        {4, 24, AtLeast, 3, {A::StoryDialogue("C423YourTithe")}, true},
        {4, 25, AtLeast, 3, {A::StoryDialogue("C424ToOfferTheCrow")}, true},
        {4, 26, AtLeast, 3, {A::Dialogue("C425AboutOurAnswers"), A::Unblock("InnLocation"), A::MoveOn()}, true},
        {4, 32, AtLeast, 3, {A::StoryDialogue("C431NoGrudgesHeld")}, true},
        {4, 33, AtLeast, 3, {A::Dialogue("C432RothsReasons"), A::ExtraLocation("HighLake", 2), A::MoveOn()}, true},
        // Chapter 5.
        {5, 20, AtLeast, 3, {A::StoryDialogue("C517AboutTheQuest")}, true},
        {5, 21, AtLeast, 3, {A::StoryDialogue("C518GoddessAndHighLake")}, true},
        {5, 22, AtLeast, 3, {A::StoryDialogue("C519TwoTheories")}, true},
        {5, 23, AtLeast, 3, {A::Dialogue("C520FakeCarbuncle"), A::Unblock("CursedMountainPass"), A::MoveOn()}, true},
        {5, 25, AtLeast, 1, {A::Dialogue("C522WitsEndMyFoot"), A::MoveOn()}, true},
        {5, 28, AtLeast, 3, {A::ExtraLocation("CultSanctuary", 2), A::MoveOn()}, true},
        {5, 35, AtLeast, 1,
         {A::Queue<CBlockLocationRollEvent>(), A::SetNextLocation("IceMeltStreams", 0),
          A::SetNextLocation("SnowCoveredFoothills", 1), A::SaveLocations(), A::MoveOn()},
         true},
        // Chapter 6.
        {6, 1, AtLeast, 3, {A::Dialogue("C601Dream"), A::MoveOn()}, true},
        {6, 3, AtLeast, 3, {A::ExtraLocation("BuriedConservatory", 2), A::MoveOn()}, true},
        {6, 5, AtLeast, 3, {A::StoryDialogue("C604DecisionsDecisions")}, true},
        {6, 6, AtLeast, 3, {A::ExtraLocation("AustereReliquary", 2), A::MoveOn()}, true},
        {6, 8, AtLeast, 3, {A::StoryDialogue("C606WhatDoesItMean")}, true},
        {6, 9, AtLeast, 3, {A::Dialogue("C607SomethingFoul"), A::QuestReceived("QuestEvilPresence"), A::MoveOn()}, true},
        {6, 10, AtLeast, 3, {A::ExtraLocation("WitchsDen", 2), A::MoveOn()}, true},
        {6, 15, AtLeast, 3,
         {A::Dialogue("C612MakingSenseOfIt"), A::ExtraLocation("WitchsDen", 2), A::MoveOn()},
         true},
        {6, 19, AtLeast, 5,
         {A::Bubble("PLOT_CHAPTER_6_ROAD_2"), A::Dialogue("C617SphinxOfBitterTruths"), A::QuestReceived("QuestSaveEstie"),
          A::MoveOn()},
         true},
        {6, 20, AtLeast, 3, {A::StoryDialogue("C618InTime")}, true},
        {6, 21, AtLeast, 3,
         {A::SpecialExploration("VillageRamparts"), A::Dialogue("C619Ramparts"), A::Queue<CShowBlackoutEvent>(),
          A::Queue<CHideBlackoutEvent>(), A::Fight("DarkOne", false, true)},
         true},
        {6, 24, AtLeast, 3, {A::StoryDialogue("C623AboutVrasuga")}, true},
        {6, 25, AtLeast, 5, {A::StoryDialogue("C624LookingToTheSkies")}, true},
        {6, 26, AtLeast, 3,
         {A::Dialogue("C625SphinxJoke"), A::ExtraLocation("CultSanctuary", 2), A::MoveOn()},
         true},
        // Chapter 7.
        {7, 0, AtLeast, 1,
         {A::QuestCompleted("QuestLeaveSanctuary"), A::Bubble("PLOT_CHAPTER_7_STRANGER"),
          A::Dialogue("E01StrangerOnTheRoad"), A::MoveOn()},
         true},
        {7, 2, AtLeast, 3, {A::ExtraLocation("SeatImmortalWarrior", 3), A::MoveOn()}, true},
        {7, 8, AtLeast, 3, {A::ExtraLocation("EyeOfTheWorld", 3)}, false},
    };

    const bool rollingBlocked = _player != nullptr && !_player->GetCanRollLocations();
    for (const SBeat& beat : beats)
    {
        if (beat.chapter != _chapter || beat.step != _step)
            continue;
        const bool holds = beat.test == ETest::AtLeast   ? _locationCounter >= beat.counter
                           : beat.test == ETest::Exactly ? _locationCounter == beat.counter
                                                         : rollingBlocked && _locationCounter == 0;
        if (!holds)
            continue;
        Play(beat.actions);
        return beat.result;
    }
    return false;
}
