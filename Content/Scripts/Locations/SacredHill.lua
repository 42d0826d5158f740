-- A bare hill of old rites where lightning strikes every summer; gryphons nest on it and a spring of consecrated
-- water runs from its side (ring 2).
SacredHill = Location:New({
	Icon = "SacredHill.png",
	Ring = { 2 },
	Tier = 5,
	BackgroundImage = "SacredHill.png",
	MusicTrack = "SanctuaryTheme.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:07]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_SACRED_HILL_ITEM",
	TreasureTextPopup = "LOCATION_SACRED_HILL_TREASURE",
	-- While Marbanc waits for his goods, a wand of lightning lies in the scorched grass of the hilltop.
	StoryGoods = { "LightningWand" },
	Outcome = Location.StoryGoodsFirst({
		{ chance = 46, values = {
			{ chance = 45, values = { "EN_GryphonSire", "EN_SkydarterDragon" } },
			{ chance = 40, values = { "EN_ElderstaveWitch", "EN_BoskdwellerDragon" } },
			{ chance = 15, values = { "EN_MajesticGryphon", "EN_WindshriekerDragon" } },
		} },
		{ chance = 16, values = function(self) return self:UsefulItem() end },
		{ chance = 6, values = function(self) return self:ValuableItem() end },
		{ chance = 8, values = "MI_" },
		{ chance = 9, event = "SE_Hierophant" },
		{ chance = 9, event = "SE_ElementalConjurer" },
		{ chance = 6, values = "SK_BalefulStrike" },
	}),
})

function SacredHill:UsefulItem()
	return { "IT_ElderStave", "IT_NaturalistCane", "IT_SeersShawl", "IT_PotionOfMind", "IT_LightningWand" }
end

-- Offerings of the old rites.
function SacredHill:ValuableItem()
	return { "IT_TortoiseShellCenser", "IT_BlackConch", "IT_ClanheartTotem" }
end

-- The hill's spring gives the consecrated water while the exorcism waits for it.
function SacredHill:OnEnter()
	Plot:CheckQuestItems()
end
