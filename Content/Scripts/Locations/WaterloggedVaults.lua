-- The flooded vaults of a river bank that failed in a night; its dead clerks still count the coin under the water
-- (ring 2).
WaterloggedVaults = Location:New({
	Icon = "WaterloggedVaults.png",
	Ring = { 2 },
	Tier = 3,
	BackgroundImage = "WaterloggedVaults.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:12]bird3_mallard.ogg" },
	PopupText = "LOCATION_WATERLOGGED_VAULTS_ITEM",
	TreasureTextPopup = "LOCATION_WATERLOGGED_VAULTS_TREASURE",
	NegativeEffectPopup = "LOCATION_WATERLOGGED_VAULTS_NEGATIVE",
	Outcome = {
		{ chance = 44, values = {
			{ chance = 45, values = { "EN_SkeletonBlackguard", "EN_Wraith" } },
			{ chance = 40, values = { "EN_ShamblingHorror", "EN_CroneOfTheDepths" } },
			{ chance = 15, values = { "EN_VolatileHorror" } },
		} },
		{ chance = 16, values = "MI_" },
		{ chance = 12, values = function(self) return self:ValuableItem() end },
		{ chance = 8, values = function(self) return self:UsefulItem() end },
		{ chance = 8, event = "SE_MerrowVoice" },
		{ chance = 6, values = "NE_Wp_Fort_Drain" },
		{ chance = 6, values = "SK_ExploitWeakness" },
	},
})

function WaterloggedVaults:UsefulItem()
	return { "IT_ArcaneVessel", "IT_ArcaneKey", "IT_DuelistMesh", "IT_MysticalTonic" }
end

-- The bank's strongboxes, rusted shut.
function WaterloggedVaults:ValuableItem()
	return { "IT_TortoiseShellCenser", "IT_MoonstoneComb", "IT_CursedChalice", "IT_SilverChalice" }
end
