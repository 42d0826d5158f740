-- A den of thieves in a river warehouse, where stolen goods change hands; in chapter 4 the hero says farewell to
-- Tyrfolt here (rings 1 and 2).
DenOfThieves = Location:New({
	Icon = "DenOfThieves.png",
	Ring = { 1, 2 },
	Tier = 2,
	BackgroundImage = "DenOfThieves.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird3_mallard.ogg", "[00:14]bats1.ogg" },
	PopupText = "LOCATION_DEN_OF_THIEVES_ITEM",
	TreasureTextPopup = "LOCATION_DEN_OF_THIEVES_TREASURE",
	NegativeEffectPopup = "LOCATION_DEN_OF_THIEVES_NEGATIVE",
	Foes = {
		[1] = {
			{ chance = 65, values = { "EN_Bandit", "EN_WanderingRuffian", "EN_GraveRobber" } },
			{ chance = 35, values = { "EN_SeasonedBrigand" } },
		},
		[2] = {
			{ chance = 50, values = { "EN_InfamousKiller" } },
			{ chance = 30, values = { "EN_SeasonedBrigand" } },
			{ chance = 20, values = { "EN_DarkAdherent", "EN_UnholyZealot" } },
		},
	},
	Useful = {
		[1] = { "IT_Shank", "IT_ColdsteelDagger", "IT_Dagger", "IT_LengthOfRope" },
		[2] = { "IT_BlackDagger", "IT_DaggerOfBackstabbing", "IT_MasterworkStiletto", "IT_PotionOfInvisibility", "IT_AssassinsGarb" },
	},
	Valuable = {
		[1] = { "IT_SmallDiamond", "IT_SilverChalice", "IT_AncientCoin", "IT_RubyRing" },
		[2] = { "IT_MoonstoneComb", "IT_CursedChalice", "IT_SilverChalice", "IT_BlackConch" },
	},
	-- A stolen silver chalice while the exorcism of chapter 4 wants one, and while Marbanc waits for silver in
	-- chapter 6 (where a silver ring serves as well).
	StoryGoods = { "SilverChalice" },
	Outcome = Location.StoryGoodsFirst({
		{ chance = 46, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 18, values = function(self) return self:ValuableItem() end },
		{ chance = 8, values = "MI_" },
		{ chance = 8, event = "SE_HighwaymenDuel" },
		{ chance = 8, event = "SE_OldRogue" },
		{ chance = 8, values = "NE_Robbed" },
		{ chance = 4, values = "SK_ChipShot" },
	}),
})

function DenOfThieves:UsefulItem()
	return self:ForRing(self.Useful)
end

-- Stolen goods.
function DenOfThieves:ValuableItem()
	return self:ForRing(self.Valuable)
end
