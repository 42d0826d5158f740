-- A worked-out mine of the Wastes with a forgotten cache in its deepest gallery; a tutorial location of ring 0.
TutorialHauntedMine = Location:New({
	Icon = "TutorialHauntedMine.png",
	Ring = { 0 },
	Tier = 1,
	Plot = true,
	BackgroundImage = "TutorialHauntedMine.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:16]wind3_basic.ogg" },
	PopupText = "LOCATION_TUTORIAL_HAUNTED_MINE_ITEM",
	TreasureTextPopup = "LOCATION_TUTORIAL_HAUNTED_MINE_TREASURE",
	Outcome = {
		{ chance = 60, values = { "EN_Skeleton", "EN_FeebleWraith" } },
		{ chance = 25, values = function(self) return self:UsefulItem() end },
		{ chance = 15, values = "MI_" },
	},
})

function TutorialHauntedMine:UsefulItem()
	return { "IT_LengthOfRope", "IT_ArmorOil", "IT_HealingPotion" }
end

-- The miners' last pay, hidden from the overseer.
function TutorialHauntedMine:ValuableItem()
	return { "IT_AncientCoin", "IT_SmallDiamond" }
end
