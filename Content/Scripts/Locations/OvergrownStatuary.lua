-- A garden of old statues under ivy, where pilgrims once left coins at the stone feet (ring 1).
OvergrownStatuary = Location:New({
	Icon = "OvergrownStatuary.png",
	Ring = { 1 },
	Tier = 1,
	BackgroundImage = "OvergrownStatuary.png",
	MusicTrack = "LocationSunny.ogg",
	AmbientSounds = { "[00:00]bird1_corncrake.ogg", "[00:09]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_OVERGROWN_STATUARY_ITEM",
	TreasureTextPopup = "LOCATION_OVERGROWN_STATUARY_TREASURE",
	Outcome = {
		{ chance = 38, values = {
			{ chance = 65, values = { "EN_FeralLunatic", "EN_WanderingRuffian", "EN_Wyrmling" } },
			{ chance = 30, values = { "EN_RoamingWitch", "EN_ProdigalWitch" } },
			{ chance = 5, values = { "EN_MaidOfSpite" } },
		} },
		{ chance = 22, values = function(self) return self:ValuableItem() end },
		{ chance = 14, values = function(self) return self:UsefulItem() end },
		{ chance = 8, values = "MI_" },
		{ chance = 9, event = "SE_DivinersCurse" },
		{ chance = 9, event = "SE_Philosopher" },
	},
})

function OvergrownStatuary:UsefulItem()
	return { "IT_KeepsakeRibbon", "IT_PlainRing", "IT_FlagonOfMead", "IT_HealingPotion" }
end

-- Pilgrims' coins in the moss at the statues' feet.
function OvergrownStatuary:ValuableItem()
	if Roll(Player:GetLuckValue() + 5) then
		return { "IT_MoonstoneComb" }
	end
	return { "IT_AncientCoin", "IT_SmallDiamond", "IT_SilverChalice" }
end
