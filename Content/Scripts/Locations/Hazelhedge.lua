-- Hazelhedge, Estie's hedged village of the lowlands where the goddess comes down. A story location: only the story
-- brings the hero here (chapter 1, step 9), so nobody walks in before Estie comes home or after the village burns.
Hazelhedge = Location:New({
	Icon = "Hazelhedge.png",
	Plot = true,
	BackgroundImage = "Hazelhedge.png",
	MusicTrack = "LocationSunny.ogg",
	AmbientSounds = { "[00:00]bird3_mallard.ogg", "[00:06]bird1_corncrake.ogg", "[00:15]bird3_mallard.ogg" },
	PopupText = "LOCATION_HAZELHEDGE_ITEM",
	PlacesTextPopup = "LOCATION_HAZELHEDGE_PLACES",
	NegativeEffectPopup = "LOCATION_HAZELHEDGE_NEGATIVE",
	PlacesList = { "PL_Inn", "PL_TravelingMerchant", "PL_Smithy", "PL_HealersHut", "PL_JewelCollector", "PL_EtchedOak", "PL_Hermitage" },
	PlacesWeights = { 20, 20, 15, 15, 10, 10, 10 },
	Outcome = {
		{ chance = 30, values = "MP_" },
		{ chance = 14, values = function(self) return self:UsefulItem() end },
		{ chance = 20, values = { "EN_WanderingRuffian", "EN_FeralLunatic", "EN_Bandit" } },
		{ chance = 8, event = "SE_AgilityGame" },
		{ chance = 8, event = "SE_HuntersFestival" },
		{ chance = 8, event = "SE_HealerHerbalist" },
		{ chance = 7, event = "SE_VillageWoman" },
		{ chance = 5, values = "NE_Robbed" },
	},
})

-- Small kindnesses of the villagers.
function Hazelhedge:UsefulItem()
	if Roll(Player:GetLuckValue() + 10) then
		return { "IT_RangerLeathers", "IT_BlessedWalkingStick" }
	end
	return { "IT_FlagonOfMead", "IT_DriedMeat", "IT_HealingPotion", "IT_KeepsakeRibbon" }
end
