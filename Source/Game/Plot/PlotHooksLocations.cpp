#include "GUI/MainScene.h"
#include "GUI/Widgets/ExplorationWidget.h"
#include "GUI/Widgets/LocationButton.h"
#include "GUI/Widgets/LogFrameWidget.h"
#include "Game/GameManager.h"
#include "Game/Plot/Plot.h"

// The story's reactions to the player arriving at a location, and the scenes that the location and
// place scripts start from their "OnEnter".

bool CPlot::OnEnterLocation(const std::string& locationName)
{
    // The story's own reactions to an explorable location, by chapter and step (the tutorial's act
    // on the scene too, see EnterTutorialLocation).
    static const std::vector<SStoryRow> rows = {
        StoryRow(5, 1, 1, {}, 3, 0, nullptr, 60,
                 {{BEAT_DIALOG, "C502FeyHuntsman"},
                  {BEAT_AdvanceStep},
                  {BEAT_SPECIAL_OUTCOME, "", 0, true},
                  {BEAT_BUBBLE, "POPUP_TEXT_LOCATION_MONSTER"},
                  {BEAT_ENCOUNTER, "FeyHuntsman", 0, false}},
                 true),
        StoryRow(5, 2, 6, {}, 0, 0, nullptr, 60,
                 {{BEAT_SPECIAL_OUTCOME, "", 0, true},
                  {BEAT_BUBBLE, "POPUP_TEXT_LOCATION_MONSTER"},
                  {BEAT_ENCOUNTER, "FeyHuntsman", 0, false}},
                 true),
        StoryRow(5, 9, 9, {"CursedMountainPass"}, 0, 0, nullptr, 0, {{BEAT_DIALOG, "C505CursedPass"}}, false),
        StoryRow(5, 10, 10, {}, 0, 3, nullptr, 0,
                 {{BEAT_BUBBLE, "PLOT_CHAPTER_5_ETCHINGS"},
                  {BEAT_DIALOG, "C506TabletEtching"},
                  {BEAT_QUEST_RECEIVED, "QuestEyeWorld"},
                  {BEAT_MOVE_ON}},
                 true),
        StoryRow(5, 11, 11, {"SubterraneanShrine"}, 0, 3, nullptr, 0,
                 {{BEAT_BUBBLE, "PLOT_CHAPTER_5_EYE_WORLD"},
                  {BEAT_QUEST_COMPLETED, "QuestEyeWorld"},
                  {BEAT_FORCE_LOCATION, "SecretChamber"},
                  {BEAT_BUBBLE, "PLOT_CHAPTER_5_SECRET_CHAMBER"},
                  {BEAT_DIALOG, "C507TheEyeOfTheWorld"},
                  {BEAT_MOVE_ON}},
                 true),
        StoryRow(5, 12, 12, {}, 3, 3, nullptr, 50,
                 {{BEAT_DIALOG, "C508Wraiths1"}, {BEAT_ENCOUNTER, "EngorgedWraith", 0, false}, {BEAT_MOVE_ON}}, true),
        StoryRow(5, 13, 13, {}, 0, 3, nullptr, 50,
                 {{BEAT_DIALOG, "C509Wraiths2"}, {BEAT_ENCOUNTER, "EngorgedWraith", 0, false}, {BEAT_MOVE_ON}}, true),
        StoryRow(5, 14, 14, {}, 0, 3, nullptr, 50,
                 {{BEAT_DIALOG, "C510Wraiths3"},
                  {BEAT_ENCOUNTER, "EngorgedWraith", 0, false},
                  {BEAT_AdvanceStep},
                  {BEAT_FORCE_LOCATION, "SeatImmortalWarrior"},
                  {BEAT_QUEST_COMPLETED, "QuestImmortalWarrior2"},
                  {BEAT_DIALOG, "C511SeatOfTheWarrior"},
                  {BEAT_MULTI_ENCOUNTER, "Wraith LesserWraith FeebleWraith", 0, true}},
                 true),
        StoryRow(5, 27, 27, {}, 3, 0, nullptr, 35,
                 {{BEAT_DIALOG, "C524EvilSpirit"},
                  {BEAT_BUBBLE, "POPUP_TEXT_LOCATION_MONSTER"},
                  {BEAT_ENCOUNTER, "WickedSpirit", 0, false},
                  {BEAT_DIALOG, "C525ChangeOfPlan"},
                  {BEAT_QUEST_RECEIVED, "QuestSanctuary"},
                  {BEAT_MOVE_ON}},
                 true),
        StoryRow(5, 36, 36, {"IceMeltStreams", "SnowCoveredFoothills"}, 0, 0, nullptr, 0,
                 {{BEAT_UnblockRoll},
                  {BEAT_DIALOG, "C533TyrfoltsDeath"},
                  {BEAT_AdvanceChapter},
                  {BEAT_START_CHAPTER, "", 6}},
                 true),
        StoryRow(6, 4, 4, {"BuriedConservatory"}, 0, 0, nullptr, 0,
                 {{BEAT_CROSS_FADE_MUSIC, "InnThemeShort.ogg", 0, false},
                  {BEAT_DIALOG, "C603SphinxOfOpenTeachings"},
                  {BEAT_QUEST_COMPLETED, "QuestOpenTeachings"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "BuriedConservatory", 2},
                  {BEAT_MOVE_ON}},
                 true),
        StoryRow(6, 7, 7, {"AustereReliquary"}, 0, 0, nullptr, 0,
                 {{BEAT_CROSS_FADE_MUSIC, "InnThemeShort.ogg", 0, false},
                  {BEAT_DIALOG, "C605SphinxOfHumility"},
                  {BEAT_QUEST_COMPLETED, "QuestHumility"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "AustereReliquary", 2},
                  {BEAT_MOVE_ON}},
                 true),
        StoryRow(6, 12, 12, {"FeyMounds", "FloweringFen"}, 0, 0, "MandrakeRoot", 0,
                 {{BEAT_ITEM_FOUND, "MandrakeRoot", 0, true}, {BEAT_NextLocation}}, true),
        StoryRow(6, 15, 16, {"AboriginalCrypt", "Cairns", "MarshlandRuins"}, 0, 0, "AboriginalDreamcatcher", 0,
                 {{BEAT_ITEM_FOUND, "AboriginalDreamcatcher", 0, true}, {BEAT_NextLocation}}, true),
        StoryRow(7, 0, 0, {"IceMeltStreams", "SnowCoveredFoothills"}, 0, 0, nullptr, 0, {{BEAT_UnblockRoll}}, false),
        StoryRow(7, 3, 3, {"SeatImmortalWarrior"}, 0, 0, nullptr, 0,
                 {{BEAT_AdvanceStep}, {BEAT_DIALOG, "E02VolsicsMemory1"}, {BEAT_ENCOUNTER, "RavenousSpecter", 0, true}},
                 true),
        StoryRow(7, 8, 8, {"EyeOfTheWorld"}, 0, 0, nullptr, 0,
                 {{BEAT_FadeOutMusic},
                  {BEAT_LockLocationMusic},
                  {BEAT_BUBBLE, "PLOT_CHAPTER_7_EYE_OF_THE_WORLD"},
                  {BEAT_ShowBlackout},
                  {BEAT_CAPTION, "PLOT_CAPTION_TIME_SOME"},
                  {BEAT_HideCaption},
                  {BEAT_HideBlackout},
                  {BEAT_DIALOG, "E06VrasugaBattle"},
                  {BEAT_ENCOUNTER, "VrasugaEnemy", 0, true}},
                 true),
    };

    // Inns, merchants and the other places are not the story's to take over here.
    if (FindLocation(locationName) == nullptr)
        return false;
    if (_chapter == TutorialChapter)
        return EnterTutorialLocation();
    return RunRows(rows, locationName);
}

bool CPlot::EnterTutorialLocation()
{
    switch (_step)
    {
    case 4:
        if (_mainScene != nullptr)
        {
            _mainScene->GetExplorationWidget()->GetAButton()->HideGlow();
            _mainScene->GetExplorationWidget()->GetBButton()->HideGlow();
        }
        QueueBeats({{BEAT_ITEM_FOUND, "EmpyrealSword", 0, true},
                    {BEAT_BUBBLE, "TUTORIAL_EQUIPMENT_1"},
                    {BEAT_AdvanceStep},
                    {BEAT_ShowBottomPanel},
                    {BEAT_TutorialEquipment}});
        return true;
    case 6:
        QueueBeats({{BEAT_BUBBLE, "OUTCOME_VALUABLE_ITEM"},
                    {BEAT_ITEM_FOUND, "RubyRing", 0, false},
                    {BEAT_LOW_BUBBLE, "TUTORIAL_VALUABLES_1"},
                    {BEAT_LOW_BUBBLE, "TUTORIAL_VALUABLES_2"},
                    {BEAT_ShowBottomPanel},
                    {BEAT_UnlockValuables},
                    {BEAT_AdvanceStep}});
        // The tutorial's next pair of destinations is fixed; it is in place before the travel goes on.
        _player->SetNextLocation("TutorialPetrifiedWoods", 0);
        _player->SetNextLocation("TutorialHauntedMine", 1);
        _player->SaveLocations();
        QueueBeats({{BEAT_NextLocation}});
        return true;
    case 7:
        QueueBeats({{BEAT_SPECIAL_OUTCOME, "", 0, true},
                    {BEAT_BUBBLE, "POPUP_TEXT_LOCATION_MONSTER"},
                    {BEAT_ENCOUNTER, "SpecterOfTheWastes", 0, false}});
        return true;
    case 12:
        if (_mainScene != nullptr)
        {
            _mainScene->GetExplorationWidget()->Hide();
            _mainScene->GetLogFrameWidget()->Hide();
        }
        QueueBeats({{BEAT_BUBBLE, "TUTORIAL_LEAVE_WASTES_2"},
                    {BEAT_AdvanceStep},
                    {BEAT_SPECIAL_EXPLORATION, "InnLocation"},
                    {BEAT_QUEST_COMPLETED, "QuestReachSafety"},
                    {BEAT_DIALOG, "P04DrownInMead"}});
        return true;
    default:
        return false;
    }
}

void CPlot::TriggerCairnsEvent()
{
    QueueBeats({{BEAT_CROSS_FADE_MUSIC, "TyrfoltsTheme.ogg", 0, false},
                {BEAT_DIALOG, "C205Cairns"},
                {BEAT_SPECIAL_OUTCOME, "", 0, true},
                {BEAT_ENCOUNTER, "AngryDead", 0, false}});
}

void CPlot::TriggerCryptEvent()
{
    QueueBeats({{BEAT_CROSS_FADE_MUSIC, "TyrfoltsTheme.ogg", 0, false},
                {BEAT_DIALOG, "C209AboriginalCrypt"},
                {BEAT_SPECIAL_OUTCOME, "", 0, true},
                {BEAT_ENCOUNTER, "RisenSkeleton", 0, false}});
}

void CPlot::TriggerMerrowInnEvent()
{
    // The inn's scenes play at the inn of the exploration screen, whatever the story does next.
    _player->SetCurrentLocation("InnLocation");
    static const std::vector<SStoryRow> rows = {
        SceneRow(AnyValue, 11, 11,
                 {{BEAT_DIALOG, "C410MessengerPigeon"}, {BEAT_AdvanceStep}, {BEAT_SHOW_MERCHANT, "MerchantStableBoy"}}),
        SceneRow(AnyValue, 12, 12, {{BEAT_SHOW_MERCHANT, "MerchantStableBoy"}}),
        SceneRow(AnyValue, 8, 8, {{BEAT_SHOW_MERCHANT, "YoungPirate"}}),
    };
    RunRows(rows);
}

void CPlot::TriggerHilltopVillageEvent()
{
    QueueBeats({{BEAT_DIALOG, "C302HilltopVillage"}, {BEAT_BUBBLE, "POPUP_TEXT_PLACES_WOODLAND_FORT"}});
    // Queues the choice of places right behind the two beats above.
    if (_gameManager != nullptr)
        _gameManager->ResolveMultiplePlacesOutcome();
    QueueBeats({{BEAT_AdvanceStep}, {BEAT_NextLocation}});
}

void CPlot::TriggerLornEvent()
{
    QueueBeats({{BEAT_DIALOG, "C306Lorn"},
                {BEAT_AdvanceStep},
                {BEAT_CHANGE_RING, "", 4},
                {BEAT_ResetLocations},
                {BEAT_NextLocation}});
}

void CPlot::TriggerPrehistoricCryptEvent()
{
    QueueBeats({{BEAT_ITEM_FOUND, "AncientUrn", 0, true},
                {BEAT_DIALOG, "C315AncientUrn"},
                {BEAT_QUEST_COMPLETED, "QuestAshes"},
                {BEAT_REMOVE_EXTRA_LOCATION, "PrehistoricCrypt", 1},
                {BEAT_REMOVE_EXTRA_LOCATION, "PrehistoricCrypt", 2},
                {BEAT_MOVE_ON}});
}

void CPlot::TriggerTalonpointEvent()
{
    static const char* const blocked[] = {"SunlitShallows",    "DenOfThieves",   "DeadForest",   "FloweringFen",
                                          "HiddenGrotto",      "MarshlandRuins", "LakesideTown", "SubterraneanShrine",
                                          "PrimordialThicket", "AncientLair",    "FeyMounds",    "CursedMountainPass",
                                          "HauntedFord",       "EnchantedMeadow"};
    QueueBeats({{BEAT_CROSS_FADE_MUSIC, "VrasugasTheme.ogg", 0, false},
                {BEAT_QUEST_COMPLETED, "QuestTalonpoint"},
                {BEAT_DIALOG, "C412Talonpoint"},
                {BEAT_AdvanceStep},
                {BEAT_REMOVE_EXTRA_LOCATION, "TalonpointEncampment", 2},
                {BEAT_QUEST_RECEIVED, "QuestReachSanctuary"}});
    for (const char* location : blocked)
        QueueBeat({BEAT_BLOCK_LOCATION, location});
    QueueBeats({{BEAT_ResetLocations}, {BEAT_NextLocation}});
}

void CPlot::TriggerVaultEvent()
{
    // Five of the locations blocked at Talonpoint stay blocked.
    static const char* const unblocked[] = {"SunlitShallows",     "DenOfThieves",      "FloweringFen",
                                            "LakesideTown",       "PrimordialThicket", "FeyMounds",
                                            "CursedMountainPass", "HauntedFord",       "EnchantedMeadow"};
    QueueBeats({{BEAT_CROSS_FADE_MUSIC, "InnThemeShort.ogg", 0, false},
                {BEAT_DIALOG, "C422TheVaultOfTithes"},
                {BEAT_QUEST_COMPLETED, "QuestVault"},
                {BEAT_QUEST_RECEIVED, "QuestMountains"}});
    for (const char* location : unblocked)
        QueueBeat({BEAT_UNBLOCK_LOCATION, location});
    QueueBeats(
        {{BEAT_BLOCK_LOCATION, "InnLocation"}, {BEAT_REMOVE_EXTRA_LOCATION, "VaultOfTithes", 2}, {BEAT_MOVE_ON}});
}

void CPlot::TriggerHighlakeEvent()
{
    QueueBeats({{BEAT_FadeOutMusic},
                {BEAT_LockLocationMusic},
                {BEAT_DIALOG, "C433HighLake"},
                {BEAT_QUEST_COMPLETED, "QuestHighlake"},
                {BEAT_REMOVE_EXTRA_LOCATION, "HighLake", 2},
                {BEAT_AdvanceChapter},
                {BEAT_START_CHAPTER, "", 5}});
}

void CPlot::CheckFrogKingEncounter()
{
    if (_locationCounter >= 5 && DrawBelow(75))
        QueueBeats({{BEAT_BUBBLE, "PLOT_CHAPTER_4_FROG_KING"},
                    {BEAT_SPECIAL_OUTCOME, "", 0, true},
                    {BEAT_ENCOUNTER, "FrogKing", 0, false}});
    else
        QueueBeats({{BEAT_ResolveOutcome}});
}

void CPlot::TriggerSepulcherEvent()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(2, 12, 12,
                 {{BEAT_LockLocationMusic},
                  {BEAT_FadeOutMusic},
                  {BEAT_DIALOG, "C215BlightedSepulcher"},
                  {BEAT_SPECIAL_OUTCOME, "", 0, true},
                  {BEAT_ENCOUNTER, "SkeletalBrute", 0, false}}),
        SceneRow(4, 30, 30,
                 {{BEAT_LockLocationMusic},
                  {BEAT_CROSS_FADE_MUSIC, "CasparosTheme.ogg", 0, false},
                  {BEAT_DIALOG, "C429FreeingCasparos"},
                  {BEAT_QUEST_COMPLETED, "QuestExorcise"},
                  {BEAT_QUEST_RECEIVED, "QuestBloodcurse"},
                  {BEAT_QUEST_RECEIVED, "QuestCasparos3"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "BlightedSepulcher", 1},
                  {BEAT_ADD_EXTRA_LOCATION, "CultSanctuary", 2},
                  {BEAT_MOVE_ON}}),
    };
    RunRows(rows);
}

void CPlot::TriggerInnEvent()
{
    // The inn's scenes play at the inn of the exploration screen, whatever the story does next.
    _player->SetCurrentLocation("InnLocation");
    static const std::vector<SStoryRow> rows = {
        SceneRow(2, 15, 15,
                 {{BEAT_FadeOutMusic},
                  {BEAT_LockLocationMusic},
                  {BEAT_QUEST_COMPLETED, "QuestFindSafety"},
                  {BEAT_DIALOG, "C219MythsAndPie"},
                  {BEAT_ShowBlackout},
                  {BEAT_CAPTION, "PLOT_CAPTION_NEXT_DAY"},
                  {BEAT_HideCaption},
                  {BEAT_HideBlackout},
                  {BEAT_DIALOG, "C220NextDay"},
                  {BEAT_AdvanceChapter},
                  {BEAT_START_CHAPTER, "", 3}}),
        SceneRow(3, 14, 14,
                 {{BEAT_DIALOG, "C314BascaruTheWhitesmith"},
                  {BEAT_ADD_EXTRA_LOCATION, "PrehistoricCrypt", 1},
                  {BEAT_ADD_EXTRA_LOCATION, "PrehistoricCrypt", 2},
                  {BEAT_MOVE_ON}}),
        SceneRow(4, 5, 5,
                 {{BEAT_BUBBLE, "PLOT_CHAPTER_4_MERROW_INN"},
                  {BEAT_QUEST_COMPLETED, "QuestLodge"},
                  {BEAT_DIALOG, "C406YoungPirate"},
                  {BEAT_QUEST_RECEIVED, "QuestJournal"},
                  {BEAT_MOVE_ON}}),
        SceneRow(4, 27, 27,
                 {{BEAT_QUEST_COMPLETED, "QuestMountains"},
                  {BEAT_DIALOG, "C426TheHiddenCarbuncle"},
                  {BEAT_QUEST_RECEIVED, "QuestExorcise"},
                  {BEAT_MOVE_ON}}),
        SceneRow(5, 26, 26, {{BEAT_DIALOG, "C523GloomAroundHighRoad"}, {BEAT_MOVE_ON}}),
    };
    RunRows(rows);
}

bool CPlot::TriggerEtchedOakEvent()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(4, 28, 28,
                 {{BEAT_BUBBLE, "PLOT_CHAPTER_4_OAK"},
                  {BEAT_DIALOG, "C427ExorcismFind"},
                  {BEAT_QUEST_COMPLETED, "QuestCasparos2"},
                  {BEAT_QUEST_RECEIVED, "QuestExorcise2"},
                  {BEAT_AdvanceStep},
                  {BEAT_NextLocation}}),
        SceneRow(6, 2, 2,
                 {{BEAT_DIALOG, "C602SphinxEtchings"}, {BEAT_ResetLocations}, {BEAT_AdvanceStep}, {BEAT_NextLocation}}),
    };
    return RunRows(rows);
}

void CPlot::TriggerWitchDenEvent()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(3, 4, 4,
                 {{BEAT_CROSS_FADE_MUSIC, "LocationQuirky.ogg", 0, false},
                  {BEAT_DIALOG, "C305WitchsDen"},
                  {BEAT_QUEST_RECEIVED, "QuestConvinceUrtana"},
                  {BEAT_QUEST_RECEIVED, "QuestLampCarrier"},
                  {BEAT_QUEST_RECEIVED, "QuestHair"},
                  {BEAT_QUEST_RECEIVED, "QuestWishbone"},
                  {BEAT_QUEST_RECEIVED, "QuestAshes"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "WitchsDen", 2},
                  {BEAT_ADD_EXTRA_LOCATION, "VillageOfLorn", 2},
                  {BEAT_MOVE_ON}}),
        SceneRow(6, 11, 11,
                 {{BEAT_DIALOG, "C608MarbancsLair"},
                  {BEAT_QUEST_COMPLETED, "QuestEvilPresence"},
                  {BEAT_QUEST_RECEIVED, "QuestMandrake"},
                  {BEAT_MOVE_ON}}),
        SceneRow(6, 12, 12, {{BEAT_BUBBLE, "PLOT_CHAPTER_6_COMPONENTS_1"}, {BEAT_SHOW_MERCHANT, "MerchantMarbanc"}}),
        SceneRow(6, 16, 16, {{BEAT_BUBBLE, "PLOT_CHAPTER_6_COMPONENTS_2"}, {BEAT_SHOW_MERCHANT, "MerchantMarbanc2"}}),
    };
    RunRows(rows);
}

void CPlot::TriggerMountainsEvent()
{
    switch (_step)
    {
    case 6:
        QueueBeats({{BEAT_BUBBLE, "PLOT_CHAPTER_3_MOUNTAINS"}, {BEAT_AdvanceStep}, {BEAT_NextLocation}});
        return;
    case 7:
        if (_locationCounter >= 5 && DrawBelow(15))
            QueueBeats({{BEAT_BUBBLE, "PLOT_CHAPTER_3_SPIRIT"},
                        {BEAT_DIALOG, "C307LampSpirit"},
                        {BEAT_QUEST_COMPLETED, "QuestLampCarrier"},
                        {BEAT_MOVE_ON}});
        else
            QueueBeats({{BEAT_ResolveOutcome}});
        return;
    case 8:
        if (_locationCounter >= 3)
            QueueBeats({{BEAT_DIALOG, "C308ShepherdsStory"},
                        {BEAT_CHANGE_LOCATION, "VillageOfLorn"},
                        {BEAT_REMOVE_EXTRA_LOCATION, "VillageOfLorn", 2},
                        {BEAT_ADD_EXTRA_LOCATION, "SanctuaryPath", 2},
                        {BEAT_AdvanceStep},
                        {BEAT_CHANGE_RING, "", 2},
                        {BEAT_ResetLocations},
                        {BEAT_NextLocation}});
        else
            QueueBeats({{BEAT_ResolveOutcome}});
        return;
    default:
        return;
    }
}

void CPlot::TriggerSanctuaryEvent()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(4, 31, 31,
                 {{BEAT_CROSS_FADE_MUSIC, "SanctuaryTheme.ogg", 0, false},
                  {BEAT_DIALOG, "C430LiftingTheCurse"},
                  {BEAT_QUEST_RECEIVED, "QuestHighlake"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "CultSanctuary", 2},
                  {BEAT_MOVE_ON}}),
        SceneRow(5, 29, 29,
                 {{BEAT_SPECIAL_OUTCOME, "", 0, true},
                  {BEAT_LockLocationMusic},
                  {BEAT_CROSS_FADE_MUSIC, "BattleTheme2.ogg", 0, true},
                  {BEAT_ENCOUNTER, "DarkOne", 0, false}}),
        SceneRow(6, 27, 27,
                 {{BEAT_CROSS_FADE_MUSIC, "SanctuaryTheme.ogg", 0, false},
                  {BEAT_QUEST_COMPLETED, "QuestSanctuary2"},
                  {BEAT_DIALOG, "C626Asylum"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "CultSanctuary", 2},
                  {BEAT_UNBLOCK_LOCATION, "CursedMountainPass"},
                  {BEAT_AdvanceChapter},
                  {BEAT_START_CHAPTER, "", 7}}),
    };
    RunRows(rows);
}

void CPlot::TriggerPirateHideoutEvent()
{
    static const std::vector<SStoryRow> rows = {
        SceneRow(AnyValue, 3, 3,
                 {{BEAT_CROSS_FADE_MUSIC, "LocationQuirky.ogg", 0, true},
                  {BEAT_BUBBLE, "PLOT_CHAPTER_4_PIRATE_HIDEOUT"},
                  {BEAT_DIALOG, "C404TheRiverPirates"},
                  {BEAT_QUEST_RECEIVED, "QuestFrogKing"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "RiverPirateHideout", 2},
                  {BEAT_MOVE_ON}}),
        SceneRow(AnyValue, 9, 9,
                 {{BEAT_DIALOG, "C408FrogKingsHead"},
                  {BEAT_QUEST_COMPLETED, "QuestBoat"},
                  {BEAT_QUEST_RECEIVED, "QuestPigeon"},
                  {BEAT_REMOVE_EXTRA_LOCATION, "RiverPirateHideout", 2},
                  {BEAT_BLOCK_LOCATION, "InnLocation"},
                  {BEAT_MOVE_ON}}),
    };
    RunRows(rows);
}

void CPlot::CheckQuestItems()
{
    // Each exorcism item of the chapter lies at its own locations; it is handed out once.
    struct SQuestItem
    {
        const char* location;
        const char* item;
    };
    static const SQuestItem items[] = {
        {"FeyMounds", "FeySpearheads"},           {"SubterraneanShrine", "ConsecratedSpringWater"},
        {"HolyGrove", "ConsecratedSpringWater"},  {"SacredHill", "ConsecratedSpringWater"},
        {"AboriginalCrypt", "TabletOfPaganLore"}, {"MarshlandRuins", "TabletOfPaganLore"},
    };
    CPlace* place = _player->GetCurrentLocation();
    if (place == nullptr || !place->IsLocation())
        return;
    for (const SQuestItem& entry : items)
    {
        if (place->GetName() != entry.location)
            continue;
        if (PlayerHolds(entry.item))
            break;
        QueueBeats({{BEAT_ITEM_FOUND, entry.item, 0, true}, {BEAT_NextLocation}});
        return;
    }
    QueueBeats({{BEAT_ResolveOutcome}});
}

void CPlot::TriggerSanctuaryPathEvent()
{
    QueueBeats({{BEAT_LockLocationMusic},
                {BEAT_CROSS_FADE_MUSIC, "LocationQuirky.ogg", 0, false},
                {BEAT_DIALOG, "C309SanctuaryRoad"},
                {BEAT_SPECIAL_EXPLORATION, "CultSanctuary"},
                {BEAT_BUBBLE, "PLOT_CHAPTER_3_ARMED_MEN"},
                {BEAT_DIALOG, "C310ABandits"},
                {BEAT_MULTI_ENCOUNTER, "Brigand1Enemy Brigand2Enemy", 0, true}});
}
