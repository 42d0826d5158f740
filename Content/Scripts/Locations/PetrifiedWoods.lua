-- A lowland wood turned to stone long ago, warm in the sun and loved by basking wyrms (ring 1).
PetrifiedWoods = Location:New({
	Icon = "PetrifiedWoods.png",
	Ring = { 1 },
	Tier = 2,
	BackgroundImage = "PetrifiedWoods.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird4_grey_hawk.ogg", "[00:13]wind3_basic.ogg" },
	PopupText = "LOCATION_PETRIFIED_WOODS_ITEM",
	NegativeEffectPopup = "LOCATION_PETRIFIED_WOODS_NEGATIVE",
	Outcome = {
		{ chance = 45, values = {
			{ chance = 40, values = { "EN_Wyrmling", "EN_FeralBeastman" } },
			{ chance = 45, values = { "EN_BaskingWyrm", "EN_SylvanWyrm" } },
			{ chance = 15, values = { "EN_Wyrm" } },
		} },
		{ chance = 20, values = function(self) return self:UsefulItem() end },
		{ chance = 9, event = "SE_HermitSorcerer" },
		{ chance = 9, event = "SE_RarePlants" },
		{ chance = 9, event = "SE_TruffleDiscovery" },
		{ chance = 5, values = "NE_Def_Fort_Drain" },
		{ chance = 3, values = "SK_Tenacity" },
	},
})

-- Shed wyrm scale, stone fruit and the gear of those the wyrms caught.
function PetrifiedWoods:UsefulItem()
	if Roll(Player:GetLuckValue() + 6) then
		return { "IT_PseudocetopsHide", "IT_TruffleSeekingWand" }
	end
	return { "IT_Sulfur", "IT_RangerLeathers", "IT_ElixirOfVim", "IT_HealingPotion" }
end
