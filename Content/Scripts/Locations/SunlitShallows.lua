-- Bright river shallows where the merrow sing and the current takes the careless; the frog king hunts here in
-- chapter 4 (rings 1 and 2).
SunlitShallows = Location:New({
	Icon = "SunlitShallows.png",
	Ring = { 1, 2 },
	Tier = 1,
	BackgroundImage = "SunlitShallows.png",
	MusicTrack = "LocationSunny.ogg",
	AmbientSounds = { "[00:00]bird3_mallard.ogg", "[00:10]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_SUNLIT_SHALLOWS_ITEM",
	TreasureTextPopup = "LOCATION_SUNLIT_SHALLOWS_TREASURE",
	NegativeEffectPopup = "LOCATION_SUNLIT_SHALLOWS_NEGATIVE",
	Foes = {
		[1] = {
			{ chance = 55, values = { "EN_Wyrmling", "EN_Bandit" } },
			{ chance = 25, values = { "EN_RoamingWitch" } },
			{ chance = 20, values = { "EN_BaskingWyrm", "EN_SylvanWyrm" } },
		},
		[2] = {
			{ chance = 45, values = { "EN_CaveWyrm", "EN_InfamousKiller" } },
			{ chance = 40, values = { "EN_DreadForktongue", "EN_CroneOfTheDepths" } },
			{ chance = 15, values = { "EN_BeligerentGorgon" } },
		},
	},
	Useful = {
		[1] = { "IT_RiverPearlHairpin", "IT_DriedMeat", "IT_HealingPotion", "IT_FlagonOfMead" },
		[2] = { "IT_RiverPearlHairpin", "IT_ElixirOfVim", "IT_MysticalTonic", "IT_PotionOfFirebreath" },
	},
	Valuable = {
		[1] = { "IT_SmallDiamond", "IT_AncientCoin" },
		[2] = { "IT_BlackConch", "IT_MoonstoneComb", "IT_SilverChalice" },
	},
	Outcome = {
		{ chance = 40, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 20, values = function(self) return self:UsefulItem() end },
		{ chance = 6, values = "MI_" },
		{ chance = 8, event = "SE_CrawdadTrapping" },
		{ chance = 8, event = "SE_MerrowVoice" },
		{ chance = 8, event = "SE_WaterDrinkingContest" },
		{ chance = 6, values = "NE_Drift" },
		{ chance = 4, values = "SK_Luck" },
	},
})

function SunlitShallows:UsefulItem()
	return self:ForRing(self.Useful)
end

-- What the river brought down and dropped in the shallows.
function SunlitShallows:ValuableItem()
	return self:ForRing(self.Valuable)
end

-- The frog king's hunting ground in chapter 4, steps 6 and 7: the story decides whether he is here.
function SunlitShallows:OnEnter()
	self:EnterStoryScene({
		{ chapter = 4, step = 6, start = Plot.CheckFrogKingEncounter },
		{ chapter = 4, step = 7, start = Plot.CheckFrogKingEncounter },
	})
end
