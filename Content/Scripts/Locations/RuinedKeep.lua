-- A border keep of the lowlands, broken in a war nobody remembers; its dead still hold the walls (ring 1).
RuinedKeep = Location:New({
	Icon = "RuinedKeep.png",
	Ring = { 1 },
	Tier = 2,
	BackgroundImage = "RuinedKeep.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:10]bats1.ogg" },
	PopupText = "LOCATION_RUINED_KEEP_ITEM",
	TreasureTextPopup = "LOCATION_RUINED_KEEP_TREASURE",
	Outcome = {
		{ chance = 46, values = {
			{ chance = 45, values = { "EN_Skeleton", "EN_LesserWraith" } },
			{ chance = 40, values = { "EN_UndeadBushwhacker", "EN_SeasonedBrigand" } },
			{ chance = 15, values = { "EN_DarkAdherent" } },
		} },
		{ chance = 24, values = function(self) return self:UsefulItem() end },
		{ chance = 10, values = "MI_" },
		{ chance = 9, event = "SE_GhostlyKnight" },
		{ chance = 9, event = "SE_MageKnight" },
		{ chance = 2, values = "SK_ArmorMaster" },
	},
})

-- The keep's armoury, picked over but not empty.
function RuinedKeep:UsefulItem()
	if Roll(Player:GetLuckValue() + 6) then
		return { "IT_MailOfVim", "IT_InscribedPlate" }
	end
	return { "IT_Cuirass", "IT_Chainmail", "IT_Brigandine", "IT_Mace", "IT_Longsword" }
end

function RuinedKeep:ValuableItem()
	return { "IT_AncientCoin", "IT_SilverChalice", "IT_ClanheartTotem" }
end
