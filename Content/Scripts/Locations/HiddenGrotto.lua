-- A grotto behind a waterfall where smugglers once hid their takings and wyrms now sleep on them (rings 1 and 2).
HiddenGrotto = Location:New({
	Icon = "HiddenGrotto.png",
	Ring = { 1, 2 },
	Tier = 2,
	BackgroundImage = "HiddenGrotto.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:08]bird3_mallard.ogg" },
	PopupText = "LOCATION_HIDDEN_GROTTO_ITEM",
	TreasureTextPopup = "LOCATION_HIDDEN_GROTTO_TREASURE",
	Foes = {
		[1] = {
			{ chance = 45, values = { "EN_SylvanWyrm", "EN_Wyrmling" } },
			{ chance = 40, values = { "EN_MaidOfSpite", "EN_DementedHermit" } },
			{ chance = 15, values = { "EN_BaskingWyrm" } },
		},
		[2] = {
			{ chance = 50, values = { "EN_CaveWyrm", "EN_CanopyBroodmother" } },
			{ chance = 30, values = { "EN_FoultongueWitch" } },
			{ chance = 20, values = { "EN_SpiderQueen" } },
		},
	},
	Useful = {
		[1] = { "IT_Sulfur", "IT_LengthOfRope", "IT_ElixirOfVim", "IT_Vambraces" },
		[2] = { "IT_PotionOfFirebreath", "IT_LightningInABottle", "IT_ArcaneVessel", "IT_PseudocetopsHide" },
	},
	Valuable = {
		[1] = { "IT_SmallDiamond", "IT_AncientCoin", "IT_MoonstoneComb" },
		[2] = { "IT_BlackConch", "IT_MoonstoneComb", "IT_TortoiseShellCenser" },
	},
	Outcome = {
		{ chance = 40, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 18, values = "MI_" },
		{ chance = 16, values = function(self) return self:UsefulItem() end },
		{ chance = 9, event = "SE_HermitSorcerer" },
		{ chance = 9, event = "SE_TribalAmbush" },
		{ chance = 8, values = "SK_Vitriol" },
	},
})

function HiddenGrotto:UsefulItem()
	return self:ForRing(self.Useful)
end

-- The smugglers' hoard, or what the wyrms left of it.
function HiddenGrotto:ValuableItem()
	return self:ForRing(self.Valuable)
end
