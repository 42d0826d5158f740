-- A wood turned to stone at the edge of the Wastes, where young wyrms bask; a tutorial location of ring 0.
TutorialPetrifiedWoods = Location:New({
	Icon = "TutorialPetrifiedWoods.png",
	Ring = { 0 },
	Tier = 1,
	Plot = true,
	BackgroundImage = "TutorialPetrifiedWoods.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:07]bird1_corncrake.ogg" },
	PopupText = "LOCATION_TUTORIAL_PETRIFIED_WOODS_ITEM",
	Outcome = {
		{ chance = 65, values = { "EN_Wyrmling", "EN_FeebleWraith" } },
		{ chance = 35, values = function(self) return self:UsefulItem() end },
	},
})

-- Found among the roots of the stone trees.
function TutorialPetrifiedWoods:UsefulItem()
	return { "IT_HermitsCane", "IT_HealingPotion", "IT_DriedMeat" }
end
