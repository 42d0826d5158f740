-- The snowy foothills under the cursed pass, where giants herd their goats and dragons come down to hunt them
-- (ring 2).
SnowCoveredFoothills = Location:New({
	Icon = "SnowCoveredFoothills.png",
	Ring = { 2 },
	Tier = 5,
	BackgroundImage = "SnowCoveredFoothills.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:13]wind3_basic.ogg" },
	PopupText = "LOCATION_SNOW_COVERED_FOOTHILLS_ITEM",
	NegativeEffectPopup = "LOCATION_SNOW_COVERED_FOOTHILLS_NEGATIVE",
	Outcome = {
		{ chance = 50, values = {
			{ chance = 45, values = { "EN_HillstriderGiant", "EN_OgreMankiller" } },
			{ chance = 40, values = { "EN_GryphonSire", "EN_CavernGiant" } },
			{ chance = 15, values = { "EN_Dragon", "EN_AbyssalOgre" } },
		} },
		{ chance = 16, values = function(self) return self:UsefulItem() end },
		{ chance = 6, values = function(self) return self:ValuableItem() end },
		{ chance = 8, event = "SE_ElementalConjurer" },
		{ chance = 8, event = "SE_IceMageRitual" },
		{ chance = 8, values = "NE_Def_Fort_Drain" },
		{ chance = 4, values = "SK_WildSwing" },
	},
})

-- The gear of those who did not make it over the pass.
function SnowCoveredFoothills:UsefulItem()
	return { "IT_SanguineFurs", "IT_GreyKnightTabard", "IT_GildedHorn", "IT_DragonBlood" }
end

function SnowCoveredFoothills:ValuableItem()
	return { "IT_TortoiseShellCenser", "IT_BlackConch", "IT_ClanheartTotem" }
end
