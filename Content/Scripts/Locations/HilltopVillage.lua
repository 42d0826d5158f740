-- A village on a hill that pays tribute to the witch of the den: the story adds it to rings 1 and 2 in chapter 3,
-- where it offers a choice of its places.
HilltopVillage = Location:New({
	Icon = "HilltopVillage.png",
	Plot = true,
	BackgroundImage = "HilltopVillage.png",
	MusicTrack = "LocationSunny.ogg",
	AmbientSounds = { "[00:00]bird1_corncrake.ogg", "[00:09]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_HILLTOP_VILLAGE_ITEM",
	PlacesTextPopup = "LOCATION_HILLTOP_VILLAGE_PLACES",
	PlacesList = { "PL_Inn", "PL_Smithy", "PL_HealersHut", "PL_TravelingMerchant", "PL_Hermitage", "PL_EtchedOak" },
	PlacesWeights = { 20, 20, 20, 20, 10, 10 },
	Outcome = "MP_",
})

-- Chapter 3, step 1: the villagers' fear of the witch, then their places to choose from.
function HilltopVillage:OnEnter()
	self:EnterStoryScene({
		{ chapter = 3, step = 1, start = Plot.TriggerHilltopVillageEvent },
	})
end
