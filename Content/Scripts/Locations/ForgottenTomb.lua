-- A barrow of some forgotten lord under a lowland field, robbed often and never emptied (ring 1).
ForgottenTomb = Location:New({
	Icon = "ForgottenTomb.png",
	Ring = { 1 },
	Tier = 2,
	BackgroundImage = "ForgottenTomb.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:15]bird5_eagle_owl.ogg" },
	PopupText = "LOCATION_FORGOTTEN_TOMB_ITEM",
	TreasureTextPopup = "LOCATION_FORGOTTEN_TOMB_TREASURE",
	NegativeEffectPopup = "LOCATION_FORGOTTEN_TOMB_NEGATIVE",
	Outcome = {
		{ chance = 44, values = {
			{ chance = 50, values = { "EN_Skeleton", "EN_GraveRobber" } },
			{ chance = 35, values = { "EN_LesserWraith", "EN_Cabalist" } },
			{ chance = 15, values = { "EN_UndeadBushwhacker", "EN_DarkSpiritWorshipper" } },
		} },
		{ chance = 16, values = function(self) return self:ValuableItem() end },
		{ chance = 16, values = "MI_" },
		{ chance = 10, event = "SE_Poltergeist" },
		{ chance = 10, values = "NE_Wp_Drain" },
		{ chance = 4, values = "SK_Bleed" },
	},
})

function ForgottenTomb:UsefulItem()
	return { "IT_Shank", "IT_ColdsteelDagger", "IT_BronzeChoker", "IT_HealingPotion" }
end

-- Grave goods of the forgotten lord.
function ForgottenTomb:ValuableItem()
	if Roll(Player:GetLuckValue() + 5) then
		return { "IT_ClanheartTotem", "IT_CursedChalice" }
	end
	return { "IT_AncientCoin", "IT_SilverChalice", "IT_SmallDiamond" }
end
