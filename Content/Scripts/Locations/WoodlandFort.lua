-- A palisade fort of woodcutters and hunters in the lowland forest, with a smith, a healer and a market day (ring 1).
WoodlandFort = Location:New({
	Icon = "WoodlandFort.png",
	Ring = { 1 },
	Tier = 1,
	BackgroundImage = "WoodlandFort.png",
	MusicTrack = "LocationSunny.ogg",
	AmbientSounds = { "[00:00]bird1_corncrake.ogg", "[00:08]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_WOODLAND_FORT_ITEM",
	PlacesTextPopup = "LOCATION_WOODLAND_FORT_PLACES",
	PlacesList = { "PL_Smithy", "PL_HealersHut", "PL_Inn", "PL_TravelingMerchant", "PL_Hermitage", "PL_EtchedOak" },
	PlacesWeights = { 20, 20, 15, 20, 15, 10 },
	Outcome = {
		{ chance = 28, values = "MP_" },
		{ chance = 26, values = {
			{ chance = 70, values = { "EN_Bandit", "EN_WanderingRuffian" } },
			{ chance = 30, values = { "EN_Beastman", "EN_FeralBeastman" } },
		} },
		{ chance = 14, values = function(self) return self:UsefulItem() end },
		{ chance = 8, event = "SE_ConstructionSite" },
		{ chance = 8, event = "SE_GrandHunt" },
		{ chance = 8, event = "SE_HuntersFestival" },
		{ chance = 8, event = "SE_VillageWoman" },
	},
})

-- The woodsmen trade what they make.
function WoodlandFort:UsefulItem()
	return { "IT_RangerLeathers", "IT_WayfarerGarb", "IT_LeatherBraces", "IT_DriedMeat", "IT_HealingPotion" }
end
