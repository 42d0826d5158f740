-- A grove of the goddess with a spring of clear water; her servants guard it, and her enemies come to spoil it
-- (rings 1 and 2).
HolyGrove = Location:New({
	Icon = "HolyGrove.png",
	Ring = { 1, 2 },
	Tier = 2,
	BackgroundImage = "HolyGrove.png",
	MusicTrack = "SanctuaryTheme.ogg",
	AmbientSounds = { "[00:00]bird1_corncrake.ogg", "[00:10]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_HOLY_GROVE_ITEM",
	NegativeEffectPopup = "LOCATION_HOLY_GROVE_NEGATIVE",
	Foes = {
		[1] = {
			{ chance = 45, values = { "EN_SerfOfTheGoddess", "EN_DarkSpiritWorshipper" } },
			{ chance = 45, values = { "EN_Cabalist", "EN_LesserWraith" } },
			{ chance = 10, values = { "EN_UnholyZealot" } },
		},
		[2] = {
			{ chance = 55, values = { "EN_MalignantShade", "EN_DiscipleOfTheNether" } },
			{ chance = 25, values = { "EN_SerfOfTheGoddess", "EN_UnholyZealot" } },
			{ chance = 20, values = { "EN_LichConjurer" } },
		},
	},
	Useful = {
		[1] = { "IT_HolyTwig", "IT_HealingPotion", "IT_BlessedWalkingStick", "IT_HermitsCane" },
		[2] = { "IT_HolyTwig", "IT_HallowedCaduceus", "IT_ElixirOfMana", "IT_HerbalistSatchel", "IT_PotionOfHardiness" },
	},
	Outcome = {
		{ chance = 40, values = function(self) return self:ForRing(self.Foes) end },
		{ chance = 18, values = function(self) return self:UsefulItem() end },
		{ chance = 9, event = "SE_AboriginalHealing" },
		{ chance = 9, event = "SE_Hierophant" },
		{ chance = 9, event = "SE_PristinePond" },
		{ chance = 10, values = "NE_Nothing" },
		{ chance = 5, values = "SK_SecondWind" },
	},
})

-- Gifts left at the spring.
function HolyGrove:UsefulItem()
	return self:ForRing(self.Useful)
end

-- The grove's spring gives the consecrated water while the exorcism waits for it.
function HolyGrove:OnEnter()
	Plot:CheckQuestItems()
end
