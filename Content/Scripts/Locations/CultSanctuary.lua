-- The sanctuary of the goddess's cult in the river hills, with its healers and its hermits: the story adds it to
-- ring 2 in chapters 4, 5 and 6.
CultSanctuary = Location:New({
	Icon = "CultSanctuary.png",
	Plot = true,
	BackgroundImage = "CultSanctuary.png",
	MusicTrack = "SanctuaryTheme.ogg",
	AmbientSounds = { "[00:00]bird1_corncrake.ogg", "[00:10]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_CULT_SANCTUARY_ITEM",
	PlacesTextPopup = "LOCATION_CULT_SANCTUARY_PLACES",
	PlacesList = { "PL_HealersHut", "PL_Hermitage", "PL_Smithy", "PL_MeditationStone" },
	PlacesWeights = { 30, 25, 25, 20 },
	Outcome = "MP_",
})

-- The story's visits: chapter 4, step 31 (lifting the curse), chapter 5, step 29 (the siege), chapter 6, step 27
-- (the asylum).
function CultSanctuary:OnEnter()
	self:EnterStoryScene({
		{ chapter = 4, step = 31, start = Plot.TriggerSanctuaryEvent },
		{ chapter = 5, step = 29, start = Plot.TriggerSanctuaryEvent },
		{ chapter = 6, step = 27, start = Plot.TriggerSanctuaryEvent },
	})
end
