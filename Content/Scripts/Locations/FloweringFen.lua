-- The flowering fen of the lowland rivers, sweet-smelling and full of wyrms; where the hero wakes in chapter 2, and
-- where the frog king hunts in chapter 4 (rings 1 and 2).
FloweringFen = Location:New({
	Icon = "FloweringFen.png",
	Ring = { 1, 2 },
	Tier = 1,
	BackgroundImage = "FloweringFen.png",
	MusicTrack = "LocationSunny.ogg",
	AmbientSounds = { "[00:00]bird3_mallard.ogg", "[00:07]bird1_corncrake.ogg", "[00:18]bird3_mallard.ogg" },
	PopupText = "LOCATION_FLOWERING_FEN_ITEM",
	NegativeEffectPopup = "LOCATION_FLOWERING_FEN_NEGATIVE",
	-- By ring: the lowland fen, then the deep fen of the river country.
	Foes = {
		[1] = {
			{ chance = 50, values = { "EN_Wyrmling", "EN_FeralLunatic" } },
			{ chance = 35, values = { "EN_RoamingWitch", "EN_ProdigalWitch" } },
			{ chance = 15, values = { "EN_BaskingWyrm" } },
		},
		[2] = {
			{ chance = 45, values = { "EN_CaveWyrm", "EN_FoultongueWitch" } },
			{ chance = 40, values = { "EN_DreadForktongue", "EN_CroneOfTheDepths" } },
			{ chance = 15, values = { "EN_SylvanWyrm" } },
		},
	},
	Useful = {
		[1] = { "IT_HealingPotion", "IT_MysticalTonic", "IT_FlagonOfMead", "IT_DriedMeat", "IT_HolyTwig" },
		[2] = { "IT_MysticalTonic", "IT_ElixirOfVim", "IT_PotionOfInvisibility", "IT_RiverPearlHairpin", "IT_DruidicMantle" },
	},
	Outcome = {
		{ chance = 42, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 22, values = function(self) return self:UsefulItem() end },
		{ chance = 8, event = "SE_CrawdadTrapping" },
		{ chance = 8, event = "SE_HealerHerbalist" },
		{ chance = 8, event = "SE_UnnaturalDrowsiness" },
		{ chance = 7, values = "NE_Wp_Drain" },
		{ chance = 5, values = "SK_Soulshield" },
	},
})

-- Herbs and flotsam of the fen.
function FloweringFen:UsefulItem()
	return self:ForRing(self.Useful)
end

-- The frog king's hunting ground in chapter 4, steps 6 and 7: the story decides whether he is here.
function FloweringFen:OnEnter()
	self:EnterStoryScene({
		{ chapter = 4, step = 6, start = Plot.CheckFrogKingEncounter },
		{ chapter = 4, step = 7, start = Plot.CheckFrogKingEncounter },
	})
end
