-- The field of the immortal warrior's last war in the high Wastes, where champions rise in their armour (ring 3).
FabledBattlefield = Location:New({
	Icon = "FabledBattlefield.png",
	Ring = { 3 },
	Tier = 6,
	BackgroundImage = "FabledBattlefield.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:10]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_FABLED_BATTLEFIELD_ITEM",
	TreasureTextPopup = "LOCATION_FABLED_BATTLEFIELD_TREASURE",
	Outcome = {
		{ chance = 52, values = {
			{ chance = 45, values = { "EN_AwokenChampion", "EN_LichHighRector" } },
			{ chance = 40, values = { "EN_GiantSovereign", "EN_AncientAbomination" } },
			{ chance = 15, values = { "EN_DreadMagusEmperor" } },
		} },
		{ chance = 18, values = function(self) return self:UsefulItem() end },
		{ chance = 8, values = "MI_" },
		{ chance = 9, event = "SE_GhostlyBarbarian" },
		{ chance = 9, event = "SE_UncannyVerve" },
		{ chance = 4, values = "SK_ArmorMaster" },
	},
})

-- Arms of the old war, some of them still keen.
function FabledBattlefield:UsefulItem()
	if Roll(Player:GetLuckValue() + 6) then
		return { "IT_VorpalSword", "IT_PitchBlackPlate" }
	end
	return { "IT_TemperedHauberk", "IT_Stalwart", "IT_TruestrikeBlade", "IT_GreyKnightTabard" }
end

function FabledBattlefield:ValuableItem()
	return { "IT_GoldenChalice", "IT_TortoiseShellCenser", "IT_BlackConch" }
end
