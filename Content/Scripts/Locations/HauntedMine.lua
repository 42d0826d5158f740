-- A silver mine of the lowland hills, closed after a collapse; the dead miners still dig (ring 1).
HauntedMine = Location:New({
	Icon = "HauntedMine.png",
	Ring = { 1 },
	Tier = 2,
	BackgroundImage = "HauntedMine.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:12]wind3_basic.ogg" },
	PopupText = "LOCATION_HAUNTED_MINE_ITEM",
	TreasureTextPopup = "LOCATION_HAUNTED_MINE_TREASURE",
	Outcome = {
		{ chance = 45, values = {
			{ chance = 50, values = { "EN_Skeleton", "EN_GraveRobber" } },
			{ chance = 35, values = { "EN_LesserWraith" } },
			{ chance = 15, values = { "EN_CaveOgre" } },
		} },
		{ chance = 18, values = function(self) return self:UsefulItem() end },
		{ chance = 10, values = "MI_" },
		{ chance = 9, event = "SE_HiddenCavern" },
		{ chance = 9, event = "SE_Poltergeist" },
		{ chance = 9, event = "SE_TrappedAdventurer" },
	},
})

function HauntedMine:UsefulItem()
	return { "IT_Sulfur", "IT_LengthOfRope", "IT_ArmorOil", "IT_Mace", "IT_SilverRing" }
end

-- Silver the miners never brought up.
function HauntedMine:ValuableItem()
	return { "IT_SilverChalice", "IT_SmallDiamond", "IT_AncientCoin" }
end
