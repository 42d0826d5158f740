-- A hamlet on the lowland road, left when the wells went bad; vagrants and cutthroats squat in it (ring 1).
AbandonedSettlement = Location:New({
	Icon = "AbandonedSettlement.png",
	Ring = { 1 },
	Tier = 1,
	BackgroundImage = "AbandonedSettlement.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird4_grey_hawk.ogg", "[00:12]wind3_basic.ogg" },
	PopupText = "LOCATION_ABANDONED_SETTLEMENT_ITEM",
	TreasureTextPopup = "LOCATION_ABANDONED_SETTLEMENT_TREASURE",
	NegativeEffectPopup = "LOCATION_ABANDONED_SETTLEMENT_NEGATIVE",
	Outcome = {
		{ chance = 20, values = function(self) return self:UsefulItem() end },
		{ chance = 40, values = {
			{ chance = 60, values = { "EN_Bandit", "EN_WanderingRuffian", "EN_GraveRobber" } },
			{ chance = 30, values = { "EN_FeralLunatic", "EN_DementedHermit" } },
			{ chance = 10, values = { "EN_SeasonedBrigand" } },
		} },
		-- Two squatters who wait for the first to soften you up; the second stays hidden if you fall.
		{ chance = 8, sequence = {
			"EN_Bandit",
			function(self) if not Player:Defeated() then return "EN_WanderingRuffian" end end,
		} },
		{ chance = 8, values = "MI_" },
		{ chance = 6, event = "SE_HighwaymenDuel" },
		{ chance = 6, event = "SE_OldRogue" },
		{ chance = 6, event = "SE_ShepherdApproaches" },
		{ chance = 6, values = "NE_Robbed" },
	},
})

-- Luck decides how much of the hamlet's leavings you turn up.
function AbandonedSettlement:UsefulItem()
	local luck = Player:GetLuckValue()
	if Roll(luck + 5) then
		return { "IT_ChampionSword", "IT_Cuirass" }
	elseif Roll(2 * luck + 25) then
		return { "IT_WayfarerGarb", "IT_Dagger", "IT_Vambraces" }
	end
	return { "IT_DriedMeat", "IT_LengthOfRope", "IT_HealingPotion", "IT_ArmorOil" }
end

function AbandonedSettlement:ValuableItem()
	return { "IT_AncientCoin", "IT_SmallDiamond", "IT_SilverChalice" }
end
