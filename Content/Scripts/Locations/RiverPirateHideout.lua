-- The river pirates' hideout in a reed-walled backwater: the story adds it to ring 2 in chapter 4.
RiverPirateHideout = Location:New({
	Icon = "RiverPirateHideout.png",
	Plot = true,
	BackgroundImage = "RiverPirateHideout.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird3_mallard.ogg", "[00:09]bird3_mallard.ogg" },
	PopupText = "LOCATION_RIVER_PIRATE_HIDEOUT_ITEM",
	Outcome = {
		{ chance = 70, values = { "EN_SeasonedBrigand", "EN_InfamousKiller" } },
		{ chance = 30, values = { "IT_PotionOfInvisibility", "IT_MasterworkStiletto", "IT_SellswordsAttire" } },
	},
})

-- Chapter 4, steps 3 and 9: the pirates, then the frog king's head brought to them.
function RiverPirateHideout:OnEnter()
	self:EnterStoryScene({
		{ chapter = 4, step = 3, start = Plot.TriggerPirateHideoutEvent },
		{ chapter = 4, step = 9, start = Plot.TriggerPirateHideoutEvent },
	})
end
