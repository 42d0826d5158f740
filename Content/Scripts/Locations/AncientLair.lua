-- The lair of the lich the young hero and Vavizovu destroyed; other liches have moved into its halls since
-- (rings 2 and 3).
AncientLair = Location:New({
	Icon = "AncientLair.png",
	Ring = { 2, 3 },
	Tier = 5,
	BackgroundImage = "AncientLair.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:10]wind3_basic.ogg" },
	PopupText = "LOCATION_ANCIENT_LAIR_ITEM",
	TreasureTextPopup = "LOCATION_ANCIENT_LAIR_TREASURE",
	NegativeEffectPopup = "LOCATION_ANCIENT_LAIR_NEGATIVE",
	Foes = {
		[2] = {
			{ chance = 50, values = { "EN_Lich", "EN_LichConjurer" } },
			{ chance = 35, values = { "EN_SkeletonBlackguard", "EN_Wraith" } },
			{ chance = 15, values = { "EN_VolatileHorror" } },
		},
		[3] = {
			{ chance = 60, values = { "EN_LichHighRector", "EN_LichAscendant" } },
			{ chance = 25, values = { "EN_AwokenChampion" } },
			{ chance = 15, values = { "EN_LichOfTheElderstave" } },
		},
	},
	Useful = {
		[2] = { "IT_IvoryStave", "IT_ElixirOfMana", "IT_ArcanistPuzzlebox", "IT_ArcaneKey" },
		[3] = { "IT_ArcanistPuzzlebox", "IT_ArcaneKey", "IT_GreaterArcaneVessel", "IT_TruesilverSpire" },
	},
	Valuable = {
		[2] = { "IT_TortoiseShellCenser", "IT_BlackConch", "IT_CursedChalice" },
		[3] = { "IT_GoldenChalice", "IT_BlackDiamond", "IT_TortoiseShellCenser" },
	},
	Outcome = {
		{ chance = 50, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 16, values = "MI_" },
		{ chance = 14, values = function(self) return self:UsefulItem() end },
		{ chance = 10, event = "SE_TheEmberguard" },
		{ chance = 10, values = "NE_Wp_Drain" },
	},
})

-- The liches' workroom: vessels, keys and staves.
function AncientLair:UsefulItem()
	return self:ForRing(self.Useful)
end

function AncientLair:ValuableItem()
	return self:ForRing(self.Valuable)
end
