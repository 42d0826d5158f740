-- A thicket older than the world's first frost, on the edge of the high Wastes; great spiders and forest dragons
-- rule it (rings 2 and 3).
PrimordialThicket = Location:New({
	Icon = "PrimordialThicket.png",
	Ring = { 2, 3 },
	Tier = 5,
	BackgroundImage = "PrimordialThicket.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird5_eagle_owl.ogg", "[00:08]bird1_corncrake.ogg" },
	PopupText = "LOCATION_PRIMORDIAL_THICKET_ITEM",
	TreasureTextPopup = "LOCATION_PRIMORDIAL_THICKET_TREASURE",
	NegativeEffectPopup = "LOCATION_PRIMORDIAL_THICKET_NEGATIVE",
	Foes = {
		[2] = {
			{ chance = 50, values = { "EN_SpiderQueen", "EN_CanopyBroodmother" } },
			{ chance = 30, values = { "EN_BoskdwellerDragon" } },
			{ chance = 20, values = { "EN_AbyssalWidow" } },
		},
		[3] = {
			{ chance = 55, values = { "EN_AbyssalWidow", "EN_ElderBoskdweller" } },
			{ chance = 35, values = { "EN_AncientBroodmother" } },
			{ chance = 10, values = { "EN_OgreAncient" } },
		},
	},
	Useful = {
		[2] = { "IT_NaturalistCane", "IT_SanguineFurs", "IT_ElixirOfVim", "IT_EnchantedVineBracelet" },
		[3] = { "IT_DragonBlood", "IT_NaturalistCane", "IT_SanguineFurs", "IT_GildedHorn" },
	},
	Valuable = {
		[2] = { "IT_BlackConch", "IT_ClanheartTotem", "IT_TortoiseShellCenser" },
		[3] = { "IT_GoldenChalice", "IT_BlackConch", "IT_TortoiseShellCenser" },
	},
	Outcome = {
		{ chance = 50, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 16, values = function(self) return self:UsefulItem() end },
		{ chance = 8, values = function(self) return self:ValuableItem() end },
		{ chance = 8, values = "MI_" },
		{ chance = 10, event = "SE_AncientNaturalist" },
		{ chance = 8, values = "NE_Def_Fort_Drain" },
	},
})

function PrimordialThicket:UsefulItem()
	return self:ForRing(self.Useful)
end

-- What the spiders wrapped and kept.
function PrimordialThicket:ValuableItem()
	return self:ForRing(self.Valuable)
end
