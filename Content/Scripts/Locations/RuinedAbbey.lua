-- The roofless abbey above the lowland road, where the gryphon nests on Aeternus. A story location: only the story
-- brings the hero here (chapter 1, step 5), when Bascaru has sent them.
RuinedAbbey = Location:New({
	Icon = "RuinedAbbey.png",
	Plot = true,
	BackgroundImage = "RuinedAbbey.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird5_eagle_owl.ogg", "[00:10]bats1.ogg" },
	PopupText = "LOCATION_RUINED_ABBEY_ITEM",
	TreasureTextPopup = "LOCATION_RUINED_ABBEY_TREASURE",
	Outcome = {
		{ chance = 42, values = {
			{ chance = 55, values = { "EN_Skeleton", "EN_GraveRobber" } },
			{ chance = 35, values = { "EN_LesserWraith", "EN_Cabalist" } },
			{ chance = 10, values = { "EN_DarkSpiritWorshipper", "EN_UnholyZealot" } },
		} },
		{ chance = 22, values = function(self) return self:UsefulItem() end },
		{ chance = 10, values = "MI_" },
		{ chance = 9, event = "SE_GhostlyKnight" },
		{ chance = 9, event = "SE_Philosopher" },
		{ chance = 5, values = "SK_Meditation" },
		{ chance = 3, values = "SK_ResplendentBlow" },
	},
})

-- What the brothers left in the cells and the chapel.
function RuinedAbbey:UsefulItem()
	return { "IT_HermitsCane", "IT_BlessedWalkingStick", "IT_HolyTwig", "IT_HealingPotion", "IT_FlagonOfMead" }
end

function RuinedAbbey:ValuableItem()
	return { "IT_SilverChalice", "IT_AncientCoin", "IT_SmallDiamond" }
end
