-- A meadow of the fey where the flowers turn to watch you pass; its gifts are sweet and its hosts are not
-- (rings 1 and 2).
EnchantedMeadow = Location:New({
	Icon = "EnchantedMeadow.png",
	Ring = { 1, 2 },
	Tier = 2,
	BackgroundImage = "EnchantedMeadow.png",
	MusicTrack = "LocationSunny.ogg",
	AmbientSounds = { "[00:00]bird1_corncrake.ogg", "[00:06]bird4_grey_hawk.ogg", "[00:14]bird1_corncrake.ogg" },
	PopupText = "LOCATION_ENCHANTED_MEADOW_ITEM",
	NegativeEffectPopup = "LOCATION_ENCHANTED_MEADOW_NEGATIVE",
	Foes = {
		[1] = {
			{ chance = 50, values = { "EN_MalignantFey", "EN_BloodthirstyElf" } },
			{ chance = 30, values = { "EN_Beastman", "EN_FeralBeastman" } },
			{ chance = 20, values = { "EN_DenizenOfTheMounds" } },
		},
		[2] = {
			{ chance = 60, values = { "EN_DeepwoodDenizen", "EN_FeyCaptainEnemy" } },
			{ chance = 25, values = { "EN_CanopyBroodmother" } },
			{ chance = 15, values = { "EN_ElfinChampion" } },
		},
	},
	Useful = {
		[1] = { "IT_LuckyBean", "IT_MysticalTonic", "IT_EnchantedLynxFurs", "IT_KeepsakeRibbon" },
		[2] = { "IT_LuckyBean", "IT_EnchantedLynxFurs", "IT_FeyMail", "IT_TourmalineSwanWard", "IT_HematiteSwanWard" },
	},
	Valuable = {
		[1] = { "IT_MoonstoneComb", "IT_SmallDiamond" },
		[2] = { "IT_ClanheartTotem", "IT_MoonstoneComb", "IT_BlackConch" },
	},
	Outcome = {
		{ chance = 38, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 14, values = function(self) return self:UsefulItem() end },
		{ chance = 10, values = function(self) return self:ValuableItem() end },
		{ chance = 6, event = "SE_AncientNaturalist" },
		{ chance = 6, event = "SE_PristinePond" },
		{ chance = 6, event = "SE_RarePlants" },
		{ chance = 6, event = "SE_TruffleDiscovery" },
		{ chance = 6, event = "SE_WoundedFey" },
		{ chance = 4, values = "NE_Wp_Drain" },
		{ chance = 4, values = "SK_Celerity" },
	},
})

function EnchantedMeadow:UsefulItem()
	return self:ForRing(self.Useful)
end

-- Fey trinkets, left in the grass for whoever the fey favour.
function EnchantedMeadow:ValuableItem()
	return self:ForRing(self.Valuable)
end
