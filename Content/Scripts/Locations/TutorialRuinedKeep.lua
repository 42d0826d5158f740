-- The ruined keep in the Wastes where the young hero wakes; a tutorial location of ring 0.
TutorialRuinedKeep = Location:New({
	Icon = "TutorialRuinedKeep.png",
	Ring = { 0 },
	Tier = 1,
	Plot = true,
	BackgroundImage = "TutorialRuinedKeep.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:14]bats1.ogg" },
	PopupText = "LOCATION_TUTORIAL_RUINED_KEEP_ITEM",
	Outcome = {
		{ chance = 60, values = { "EN_FeebleWraith", "EN_ShamblingSkeleton" } },
		{ chance = 40, values = function(self) return self:UsefulItem() end },
	},
})

-- What the keep's last defenders left in the rubble.
function TutorialRuinedKeep:UsefulItem()
	return { "IT_HealingPotion", "IT_DriedMeat", "IT_ArmorOil" }
end
