-- A drowned town in the marsh, its towers leaning out of the reeds; the dead and the marsh witches share it
-- (rings 1 and 2).
MarshlandRuins = Location:New({
	Icon = "MarshlandRuins.png",
	Ring = { 1, 2 },
	Tier = 2,
	BackgroundImage = "MarshlandRuins.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird3_mallard.ogg", "[00:11]bird5_eagle_owl.ogg" },
	PopupText = "LOCATION_MARSHLAND_RUINS_ITEM",
	TreasureTextPopup = "LOCATION_MARSHLAND_RUINS_TREASURE",
	NegativeEffectPopup = "LOCATION_MARSHLAND_RUINS_NEGATIVE",
	Foes = {
		[1] = {
			{ chance = 50, values = { "EN_LesserWraith", "EN_Skeleton" } },
			{ chance = 35, values = { "EN_UndeadBushwhacker", "EN_RoamingWitch" } },
			{ chance = 15, values = { "EN_Witch" } },
		},
		[2] = {
			{ chance = 45, values = { "EN_Wraith", "EN_SkeletonBlackguard" } },
			{ chance = 40, values = { "EN_FoultongueWitch", "EN_ShamblingHorror" } },
			{ chance = 15, values = { "EN_CroneOfTheDepths" } },
		},
	},
	Useful = {
		[1] = { "IT_HolyTwig", "IT_MysticalTonic", "IT_HermitsCane", "IT_Sulfur" },
		[2] = { "IT_WardingScepter", "IT_DiscordRod", "IT_MysticalTonic", "IT_PotionOfMind" },
	},
	Valuable = {
		[1] = { "IT_AncientCoin", "IT_SilverChalice", "IT_ClanheartTotem" },
		[2] = { "IT_ClanheartTotem", "IT_CursedChalice", "IT_TortoiseShellCenser", "IT_SilverChalice" },
	},
	Outcome = {
		{ chance = 44, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 16, values = function(self) return self:UsefulItem() end },
		{ chance = 10, values = "MI_" },
		{ chance = 8, event = "SE_MerrowVoice" },
		{ chance = 8, event = "SE_UnnaturalDrowsiness" },
		{ chance = 8, values = "NE_Wp_Fort_Drain" },
		{ chance = 6, values = "SK_InvadeMind" },
	},
})

function MarshlandRuins:UsefulItem()
	return self:ForRing(self.Useful)
end

-- Heirlooms of the drowned town.
function MarshlandRuins:ValuableItem()
	return self:ForRing(self.Valuable)
end

-- The ruins keep one of the exorcism items, which the story hands out while the rite waits for it.
function MarshlandRuins:OnEnter()
	Plot:CheckQuestItems()
end
