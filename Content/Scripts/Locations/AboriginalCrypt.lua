-- The crypt of the first people, painted with their creation myth; its skeletons wake in chapter 2, and it keeps
-- a tablet of pagan lore for chapter 4 (rings 1 and 2).
AboriginalCrypt = Location:New({
	Icon = "AboriginalCrypt.png",
	Ring = { 1, 2 },
	Tier = 2,
	BackgroundImage = "AboriginalCrypt.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:13]wind3_basic.ogg" },
	PopupText = "LOCATION_ABORIGINAL_CRYPT_ITEM",
	TreasureTextPopup = "LOCATION_ABORIGINAL_CRYPT_TREASURE",
	NegativeEffectPopup = "LOCATION_ABORIGINAL_CRYPT_NEGATIVE",
	Foes = {
		[1] = {
			{ chance = 50, values = { "EN_Skeleton", "EN_LesserWraith" } },
			{ chance = 40, values = { "EN_DenizenOfTheMounds", "EN_UndeadBushwhacker" } },
			{ chance = 10, values = { "EN_DarkSpiritWorshipper" } },
		},
		[2] = {
			{ chance = 45, values = { "EN_SkeletonBlackguard", "EN_Wraith" } },
			{ chance = 40, values = { "EN_MalignantShade", "EN_DeepwoodDenizen" } },
			{ chance = 15, values = { "EN_LichConjurer", "EN_Lich" } },
		},
	},
	Useful = {
		[1] = { "IT_HermitsCane", "IT_BlessedWalkingStick", "IT_HolyTwig", "IT_HealingPotion" },
		[2] = { "IT_HallowedCaduceus", "IT_IvoryStave", "IT_ElixirOfMana", "IT_HerbalistSatchel" },
	},
	Valuable = {
		[1] = { "IT_ClanheartTotem", "IT_AncientCoin", "IT_CursedChalice" },
		[2] = { "IT_ClanheartTotem", "IT_MoonstoneComb", "IT_AboriginalDreamcatcher" },
	},
	Outcome = {
		{ chance = 46, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 16, values = function(self) return self:ValuableItem() end },
		{ chance = 10, values = "MI_" },
		{ chance = 10, event = "SE_AboriginalHealing" },
		{ chance = 8, values = "NE_Wp_Drain" },
		{ chance = 5, values = function(self) return self:UsefulItem() end },
		{ chance = 5, values = "SK_Bite" },
	},
})

function AboriginalCrypt:UsefulItem()
	return self:ForRing(self.Useful)
end

-- The first people buried their dead with their charms.
function AboriginalCrypt:ValuableItem()
	return self:ForRing(self.Valuable)
end

-- Chapter 2, step 7: the crypt's dead rise (the story's fight); else the tablet of pagan lore while the
-- exorcism waits for it.
function AboriginalCrypt:OnEnter()
	self:EnterStoryScene({
		{ chapter = 2, step = 7, start = Plot.TriggerCryptEvent },
	}, Plot.CheckQuestItems)
end
