-- Lorn, the last village under the mountains: the story adds it to ring 2 in chapter 3 and climbs from it to ring 4.
VillageOfLorn = Location:New({
	Icon = "VillageOfLorn.png",
	Plot = true,
	BackgroundImage = "VillageOfLorn.png",
	MusicTrack = "LocationSunny.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:07]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_VILLAGE_OF_LORN_ITEM",
	PlacesTextPopup = "LOCATION_VILLAGE_OF_LORN_PLACES",
	PlacesList = { "PL_Inn", "PL_HealersHut", "PL_Smithy", "PL_Hermitage" },
	PlacesWeights = { 30, 30, 25, 15 },
	Outcome = "MP_",
})

-- Chapter 3, step 5: the villagers point the way into the mountains.
function VillageOfLorn:OnEnter()
	self:EnterStoryScene({
		{ chapter = 3, step = 5, start = Plot.TriggerLornEvent },
	})
end
