-- The pilgrims' path up to the sanctuary, watched by brigands: the story adds it to ring 2 in chapter 3.
SanctuaryPath = Location:New({
	Icon = "SanctuaryPath.png",
	Plot = true,
	BackgroundImage = "SanctuaryPath.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird4_grey_hawk.ogg", "[00:10]wind3_basic.ogg" },
	PopupText = "LOCATION_SANCTUARY_PATH_ITEM",
	Outcome = { "EN_SeasonedBrigand", "EN_InfamousKiller" },
})

-- Chapter 3, step 9: the road to the sanctuary, and the two brigands on it.
function SanctuaryPath:OnEnter()
	self:EnterStoryScene({
		{ chapter = 3, step = 9, start = Plot.TriggerSanctuaryPathEvent },
	})
end
