-- The cairns: old burial mounds on the lowland moor whose dead rise in chapter 2 (rings 1 and 2).
Cairns = Location:New({
	Icon = "Cairns.png",
	Ring = { 1, 2 },
	Tier = 1,
	BackgroundImage = "Cairns.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:12]bird1_corncrake.ogg" },
	PopupText = "LOCATION_CAIRNS_ITEM",
	TreasureTextPopup = "LOCATION_CAIRNS_TREASURE",
	NegativeEffectPopup = "LOCATION_CAIRNS_NEGATIVE",
	Foes = {
		[1] = {
			{ chance = 50, values = { "EN_Skeleton", "EN_GraveRobber" } },
			{ chance = 35, values = { "EN_LesserWraith", "EN_UndeadBushwhacker" } },
			{ chance = 15, values = { "EN_DenizenOfTheMounds" } },
		},
		[2] = {
			{ chance = 50, values = { "EN_SkeletonBlackguard", "EN_Wraith" } },
			{ chance = 35, values = { "EN_MalignantShade", "EN_UndeadBushwhacker" } },
			{ chance = 15, values = { "EN_LichConjurer" } },
		},
	},
	Useful = {
		[1] = { "IT_BronzeChoker", "IT_Shank", "IT_HealingPotion", "IT_DriedMeat" },
		[2] = { "IT_MasterworkStiletto", "IT_BlackDagger", "IT_HeavyPauldrons", "IT_PotionOfDefense" },
	},
	Valuable = {
		[1] = { "IT_AncientCoin", "IT_SmallDiamond", "IT_ClanheartTotem" },
		[2] = { "IT_MoonstoneComb", "IT_ClanheartTotem", "IT_TortoiseShellCenser" },
	},
	Outcome = {
		{ chance = 50, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 14, values = function(self) return self:ValuableItem() end },
		{ chance = 10, values = "MI_" },
		{ chance = 10, event = "SE_GhostlyBarbarian" },
		{ chance = 10, values = "NE_Fort_Drain" },
		{ chance = 6, values = "SK_Vengeance" },
	},
})

function Cairns:UsefulItem()
	return self:ForRing(self.Useful)
end

-- Grave goods under the stones.
function Cairns:ValuableItem()
	return self:ForRing(self.Valuable)
end

-- In chapter 2, step 4 the dead of the cairns have risen: the story's fight.
function Cairns:OnEnter()
	self:EnterStoryScene({
		{ chapter = 2, step = 4, start = Plot.TriggerCairnsEvent },
	})
end
