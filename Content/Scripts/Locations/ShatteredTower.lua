-- A mage's tower of the high Wastes split from crown to root, its floors open to the sky and its wards still
-- half awake (ring 3).
ShatteredTower = Location:New({
	Icon = "ShatteredTower.png",
	Ring = { 3 },
	Tier = 6,
	BackgroundImage = "ShatteredTower.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:08]bats1.ogg" },
	PopupText = "LOCATION_SHATTERED_TOWER_ITEM",
	TreasureTextPopup = "LOCATION_SHATTERED_TOWER_TREASURE",
	NegativeEffectPopup = "LOCATION_SHATTERED_TOWER_NEGATIVE",
	Outcome = {
		{ chance = 50, values = {
			{ chance = 45, values = { "EN_LichHighRector", "EN_FoultongueMatron" } },
			{ chance = 40, values = { "EN_QueenGorgon", "EN_RazorscaleDragon" } },
			{ chance = 15, values = { "EN_LichOfTheElderstave" } },
		} },
		{ chance = 18, values = function(self) return self:UsefulItem() end },
		{ chance = 10, values = "MI_" },
		{ chance = 10, event = "SE_MageKnight" },
		{ chance = 6, values = "NE_Wp_Drain" },
		{ chance = 6, values = "SK_ProtectiveSphere" },
	},
})

-- The tower's last instruments.
function ShatteredTower:UsefulItem()
	if Roll(Player:GetLuckValue() + 6) then
		return { "IT_SentientSpellrobe", "IT_TruesilverSpire" }
	end
	return { "IT_ElderStave", "IT_ElixirOfMana", "IT_CinamolgusFeatherHat", "IT_GreaterArcaneKey" }
end

function ShatteredTower:ValuableItem()
	return { "IT_GoldenChalice", "IT_BlackDiamond", "IT_TortoiseShellCenser" }
end
