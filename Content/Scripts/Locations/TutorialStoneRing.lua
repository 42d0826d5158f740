-- A ring of standing stones in the Wastes, where the wraiths gather at dusk; a tutorial location of ring 0.
TutorialStoneRing = Location:New({
	Icon = "TutorialStoneRing.png",
	Ring = { 0 },
	Tier = 1,
	Plot = true,
	BackgroundImage = "TutorialStoneRing.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:20]wind3_basic.ogg" },
	PopupText = "LOCATION_TUTORIAL_STONE_RING_ITEM",
	Outcome = {
		{ chance = 70, values = { { chance = 75, values = { "EN_FeebleWraith" } }, { chance = 25, values = { "EN_Skeleton" } } } },
		{ chance = 30, values = function(self) return self:UsefulItem() end },
	},
})

-- Offerings left on the stones by those who crossed the Wastes before.
function TutorialStoneRing:UsefulItem()
	return { "IT_FlagonOfMead", "IT_HealingPotion", "IT_KeepsakeRibbon" }
end
