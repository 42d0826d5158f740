-- A forest killed by some old blight, grey and silent; beastmen and ogres hunt in it (rings 1 and 2).
DeadForest = Location:New({
	Icon = "DeadForest.png",
	Ring = { 1, 2 },
	Tier = 3,
	BackgroundImage = "DeadForest.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:09]bird5_eagle_owl.ogg" },
	PopupText = "LOCATION_DEAD_FOREST_ITEM",
	NegativeEffectPopup = "LOCATION_DEAD_FOREST_NEGATIVE",
	Foes = {
		[1] = {
			{ chance = 45, values = { "EN_FeralBeastman", "EN_ManEatingBeastman" } },
			{ chance = 40, values = { "EN_SolivagantCannibal", "EN_CaveOgre" } },
			{ chance = 15, values = { "EN_Ogre" } },
		},
		[2] = {
			{ chance = 45, values = { "EN_GreaterBeastman", "EN_ShamblingHorror" } },
			{ chance = 40, values = { "EN_HillstriderOgre", "EN_Grotesque" } },
			{ chance = 15, values = { "EN_OgreMankiller" } },
		},
	},
	Useful = {
		[1] = { "IT_BadgerSpiritGuise", "IT_GargantuanClub", "IT_DriedMeat", "IT_Sulfur" },
		[2] = { "IT_OgrehideCoat", "IT_LeadFilledMace", "IT_SanguineFurs", "IT_ElixirOfVim" },
	},
	Outcome = {
		{ chance = 50, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 16, values = function(self) return self:UsefulItem() end },
		{ chance = 8, event = "SE_GrandHunt" },
		{ chance = 8, event = "SE_ThreeOgres" },
		{ chance = 8, event = "SE_TrollsStew" },
		{ chance = 6, values = "NE_Fort_Drain" },
		{ chance = 4, values = "SK_PrimalSpirit" },
	},
})

-- The leavings of the hunters, and of the hunted.
function DeadForest:UsefulItem()
	return self:ForRing(self.Useful)
end
