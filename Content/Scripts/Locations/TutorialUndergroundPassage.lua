-- A tunnel under the Wastes, cold and full of bats; a tutorial location of ring 0.
TutorialUndergroundPassage = Location:New({
	Icon = "TutorialUndergroundPassage.png",
	Ring = { 0 },
	Tier = 1,
	Plot = true,
	BackgroundImage = "TutorialUndergroundPassage.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:11]bats1.ogg" },
	PopupText = "LOCATION_TUTORIAL_UNDERGROUND_PASSAGE_ITEM",
	Outcome = {
		{ chance = 60, values = { "EN_Skeleton", "EN_ShamblingSkeleton", "EN_FeebleWraith" } },
		{ chance = 40, values = function(self) return self:UsefulItem() end },
	},
})

-- A miner's bundle, dropped and never fetched.
function TutorialUndergroundPassage:UsefulItem()
	return { "IT_LengthOfRope", "IT_DriedMeat", "IT_HealingPotion" }
end
