-- The high lake in the river hills where the goddess is said to bathe: the story adds it to ring 2 at the end of
-- chapter 4.
HighLake = Location:New({
	Icon = "HighLake.png",
	Plot = true,
	BackgroundImage = "HighLake.png",
	MusicTrack = "EstiesTheme.ogg",
	AmbientSounds = { "[00:00]bird3_mallard.ogg", "[00:08]wind3_basic.ogg" },
	PopupText = "LOCATION_HIGH_LAKE_ITEM",
	Outcome = { "EN_CroneOfTheDepths", "EN_DreadForktongue" },
})

-- Chapter 4, step 34: the lake, and the end of the chapter.
function HighLake:OnEnter()
	self:EnterStoryScene({
		{ chapter = 4, step = 34, start = Plot.TriggerHighlakeEvent },
	})
end
