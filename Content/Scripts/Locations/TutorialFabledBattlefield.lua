-- An old battlefield of the Wastes where the fallen do not rest; a tutorial location of ring 0.
TutorialFabledBattlefield = Location:New({
	Icon = "TutorialFabledBattlefield.png",
	Ring = { 0 },
	Tier = 1,
	Plot = true,
	BackgroundImage = "TutorialFabledBattlefield.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:09]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_TUTORIAL_FABLED_BATTLEFIELD_ITEM",
	Outcome = {
		{ chance = 65, values = { { chance = 60, values = { "EN_ShamblingSkeleton" } }, { chance = 40, values = { "EN_Skeleton" } } } },
		{ chance = 35, values = function(self) return self:UsefulItem() end },
	},
})

-- Arms of the fallen, still sound under the grass.
function TutorialFabledBattlefield:UsefulItem()
	return { "IT_Dagger", "IT_Mace", "IT_Vambraces", "IT_ArmorOil" }
end
