-- Urtana's den in the river woods, crowded with jars and cages: the story adds it to ring 2 in chapters 3 and 6.
WitchsDen = Location:New({
	Icon = "WitchsDen.png",
	Plot = true,
	BackgroundImage = "WitchsDen.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird5_eagle_owl.ogg", "[00:12]bats1.ogg" },
	PopupText = "LOCATION_WITCHS_DEN_ITEM",
	-- Urtana is out; her shelves are full and she will not miss one bottle.
	Outcome = { "IT_MysticalTonic", "IT_ElixirOfMana", "IT_PotionOfMind" },
})

-- The story's visits: chapter 3, step 4 (the witch), chapter 6, steps 11, 12 and 16 (Marbanc's lair).
function WitchsDen:OnEnter()
	self:EnterStoryScene({
		{ chapter = 3, step = 4, start = Plot.TriggerWitchDenEvent },
		{ chapter = 6, step = 11, start = Plot.TriggerWitchDenEvent },
		{ chapter = 6, step = 12, start = Plot.TriggerWitchDenEvent },
		{ chapter = 6, step = 16, start = Plot.TriggerWitchDenEvent },
	})
end
