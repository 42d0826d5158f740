-- A shrine cut deep under the hills, older than the goddess's worship; its lowest hall opens onto the high Wastes,
-- where chapter 5 finds the way to the Eye of the World (rings 2 and 3).
SubterraneanShrine = Location:New({
	Icon = "SubterraneanShrine.png",
	Ring = { 2, 3 },
	Tier = 3,
	BackgroundImage = "SubterraneanShrine.png",
	MusicTrack = "SanctuaryTheme.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:15]wind3_basic.ogg" },
	PopupText = "LOCATION_SUBTERRANEAN_SHRINE_ITEM",
	TreasureTextPopup = "LOCATION_SUBTERRANEAN_SHRINE_TREASURE",
	Foes = {
		[2] = {
			{ chance = 45, values = { "EN_DiscipleOfTheNether", "EN_SkeletonBlackguard" } },
			{ chance = 40, values = { "EN_Grotesque", "EN_MalignantShade" } },
			{ chance = 15, values = { "EN_LichConjurer" } },
		},
		[3] = {
			{ chance = 50, values = { "EN_LichHighRector", "EN_AwokenChampion" } },
			{ chance = 40, values = { "EN_LichAscendant", "EN_AncientAbomination" } },
			{ chance = 10, values = { "EN_DreadMagusEmperor" } },
		},
	},
	Useful = {
		[2] = { "IT_ElderStave", "IT_WardingScepter", "IT_ElixirOfMana", "IT_PotionOfMind" },
		[3] = { "IT_RobeOfTheExalted", "IT_ElixirOfMana", "IT_SeersShawl", "IT_MindShieldBascinet" },
	},
	Valuable = {
		[2] = { "IT_TortoiseShellCenser", "IT_BlackConch", "IT_CursedChalice" },
		[3] = { "IT_GoldenChalice", "IT_TortoiseShellCenser", "IT_BlackConch" },
	},
	Outcome = {
		{ chance = 46, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 16, values = function(self) return self:UsefulItem() end },
		{ chance = 12, values = function(self) return self:ValuableItem() end },
		{ chance = 10, values = "MI_" },
		{ chance = 10, event = "SE_ThaumaturgyMaster" },
		{ chance = 6, values = "SK_Sorcery" },
	},
})

function SubterraneanShrine:UsefulItem()
	return self:ForRing(self.Useful)
end

-- Gifts of the shrine's forgotten worship.
function SubterraneanShrine:ValuableItem()
	return self:ForRing(self.Valuable)
end

-- The shrine's font gives the consecrated water while the exorcism waits for it.
function SubterraneanShrine:OnEnter()
	Plot:CheckQuestItems()
end
