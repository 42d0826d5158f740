-- A passage under the lowland hills, dug by miners and widened by ogres (ring 1).
UndergroundPassage = Location:New({
	Icon = "UndergroundPassage.png",
	Ring = { 1 },
	Tier = 3,
	BackgroundImage = "UndergroundPassage.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:09]bats1.ogg" },
	PopupText = "LOCATION_UNDERGROUND_PASSAGE_ITEM",
	NegativeEffectPopup = "LOCATION_UNDERGROUND_PASSAGE_NEGATIVE",
	Outcome = {
		{ chance = 48, values = {
			{ chance = 45, values = { "EN_CaveOgre", "EN_Ogre" } },
			{ chance = 40, values = { "EN_UndeadBushwhacker", "EN_Wyrm" } },
			{ chance = 15, values = { "EN_Skeleton", "EN_GraveRobber" } },
		} },
		{ chance = 20, values = function(self) return self:UsefulItem() end },
		{ chance = 8, event = "SE_FireMage" },
		{ chance = 8, event = "SE_ThaumaturgyMaster" },
		{ chance = 8, event = "SE_TrappedAdventurer" },
		{ chance = 8, values = "NE_Fort_Drain" },
	},
})

function UndergroundPassage:UsefulItem()
	if Roll(Player:GetLuckValue() + 6) then
		return { "IT_GargantuanClub", "IT_OgrehideCoat" }
	end
	return { "IT_Sulfur", "IT_ArmorOil", "IT_LengthOfRope", "IT_Mace", "IT_LightningInABottle" }
end
