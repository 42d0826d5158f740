-- A heath of the high Wastes burnt black by dragon fire, where the old ogres come to warm themselves (ring 3).
BlastedHeath = Location:New({
	Icon = "BlastedHeath.png",
	Ring = { 3 },
	Tier = 6,
	BackgroundImage = "BlastedHeath.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:12]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_BLASTED_HEATH_ITEM",
	NegativeEffectPopup = "LOCATION_BLASTED_HEATH_NEGATIVE",
	Outcome = {
		{ chance = 52, values = {
			{ chance = 45, values = { "EN_EmbermawDragon", "EN_AshbreathDragon" } },
			{ chance = 40, values = { "EN_AbyssalOgre", "EN_OgreAncient" } },
			{ chance = 15, values = { "EN_ElderAshbreath", "EN_ElderEmbermaw" } },
		} },
		{ chance = 16, values = function(self) return self:UsefulItem() end },
		{ chance = 9, event = "SE_FireMage" },
		{ chance = 9, event = "SE_TheEmberguard" },
		{ chance = 8, values = "NE_Fort_Drain" },
		{ chance = 6, values = "SK_WildSwing" },
	},
})

-- Things the fire could not burn.
function BlastedHeath:UsefulItem()
	if Roll(Player:GetLuckValue() + 5) then
		return { "IT_FenixFeatherCloak", "IT_Soltarius" }
	end
	return { "IT_DragonBlood", "IT_PotionOfFirebreath", "IT_PotionOfHardiness", "IT_Hulkmace" }
end
