-- Talonpoint, the war camp of the sphinxes' pilgrims on a spur of the river hills: the story adds it to ring 2 in
-- chapter 4.
TalonpointEncampment = Location:New({
	Icon = "TalonpointEncampment.png",
	Plot = true,
	BackgroundImage = "TalonpointEncampment.png",
	MusicTrack = "VrasugasTheme.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:10]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_TALONPOINT_ENCAMPMENT_ITEM",
	PlacesTextPopup = "LOCATION_TALONPOINT_ENCAMPMENT_PLACES",
	PlacesList = { "PL_Smithy", "PL_HealersHut", "PL_WeaponsVendor", "PL_ArmorVendor", "PL_PotionVendor" },
	PlacesWeights = { 25, 25, 20, 15, 15 },
	Outcome = "MP_",
})

-- Chapter 4, step 13: the camp, and the roads it closes.
function TalonpointEncampment:OnEnter()
	self:EnterStoryScene({
		{ chapter = 4, step = 13, start = Plot.TriggerTalonpointEvent },
	})
end
