-- A market town on the great lake, with an inn, a smithy and merchants from both rings; its alleys are less kind
-- (rings 1 and 2).
LakesideTown = Location:New({
	Icon = "LakesideTown.png",
	Ring = { 1, 2 },
	Tier = 1,
	BackgroundImage = "LakesideTown.png",
	MusicTrack = "LocationSunny.ogg",
	AmbientSounds = { "[00:00]bird3_mallard.ogg", "[00:09]bird3_mallard.ogg" },
	PopupText = "LOCATION_LAKESIDE_TOWN_ITEM",
	PlacesTextPopup = "LOCATION_LAKESIDE_TOWN_PLACES",
	NegativeEffectPopup = "LOCATION_LAKESIDE_TOWN_NEGATIVE",
	PlacesList = {
		"PL_Inn", "PL_Smithy", "PL_HealersHut", "PL_TravelingMerchant", "PL_JewelCollector",
		"PL_WeaponsVendor", "PL_ArmorVendor", "PL_PotionVendor", "PL_EtchedOak",
	},
	PlacesWeights = { 15, 10, 10, 15, 10, 10, 10, 10, 10 },
	Foes = {
		[1] = { "EN_WanderingRuffian", "EN_Bandit", "EN_GraveRobber" },
		[2] = { "EN_InfamousKiller", "EN_SeasonedBrigand", "EN_DiscipleOfTheNether" },
	},
	Useful = {
		[1] = { "IT_FlagonOfMead", "IT_HealingPotion", "IT_DriedMeat", "IT_WayfarerGarb" },
		[2] = { "IT_ElixirOfVim", "IT_MysticalTonic", "IT_SellswordsAttire", "IT_GoldPlatedHeaddress" },
	},
	Valuable = {
		[1] = { "IT_SmallDiamond", "IT_SilverChalice", "IT_AncientCoin" },
		[2] = { "IT_MoonstoneComb", "IT_CursedChalice", "IT_SilverChalice", "IT_BlackConch" },
	},
	-- The silversmiths' chalice while the exorcism of chapter 4 wants one, and while Marbanc waits for silver in
	-- chapter 6 (where a silver ring serves as well).
	StoryGoods = { "SilverChalice" },
	Outcome = Location.StoryGoodsFirst({
		{ chance = 30, values = "MP_" },
		{ chance = 18, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 12, values = function(self) return self:ValuableItem() end },
		{ chance = 10, values = function(self) return self:UsefulItem() end },
		{ chance = 6, event = "SE_AgilityGame" },
		{ chance = 6, event = "SE_ConstructionSite" },
		{ chance = 6, event = "SE_MagicalBoardgame" },
		{ chance = 6, event = "SE_WaterDrinkingContest" },
		{ chance = 6, values = "NE_Robbed" },
	}),
})

function LakesideTown:UsefulItem()
	return self:ForRing(self.Useful)
end

function LakesideTown:ValuableItem()
	return self:ForRing(self.Valuable)
end
