-- A cavern of singing crystal under the river hills, where the stone grows gems and the stone's children guard them
-- (ring 2).
CrystalCavern = Location:New({
	Icon = "CrystalCavern.png",
	Ring = { 2 },
	Tier = 3,
	BackgroundImage = "CrystalCavern.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:10]wind3_basic.ogg" },
	PopupText = "LOCATION_CRYSTAL_CAVERN_ITEM",
	TreasureTextPopup = "LOCATION_CRYSTAL_CAVERN_TREASURE",
	-- While Marbanc waits for his goods, a black diamond lies in the deepest vein for the hero who comes.
	StoryGoods = { "BlackDiamond" },
	Outcome = Location.StoryGoodsFirst({
		{ chance = 42, values = {
			{ chance = 45, values = { "EN_CaveWyrm", "EN_Grotesque" } },
			{ chance = 40, values = { "EN_EnormousSpinetail" } },
			{ chance = 15, values = { "EN_CavernGiant" } },
		} },
		{ chance = 18, values = function(self) return self:ValuableItem() end },
		{ chance = 14, values = "MI_" },
		{ chance = 10, values = function(self) return self:UsefulItem() end },
		{ chance = 10, event = "SE_HiddenCavern" },
		{ chance = 6, values = "SK_ProtectiveSphere" },
	}),
})

function CrystalCavern:UsefulItem()
	return { "IT_SilvergleamDefender", "IT_VisionHelmet", "IT_LightningInABottle", "IT_PotionOfDefense" }
end

-- Gems of the cavern.
function CrystalCavern:ValuableItem()
	if Roll(Player:GetLuckValue()) then
		return { "IT_BlackDiamond", "IT_GoldenChalice" }
	end
	return { "IT_BlackConch", "IT_TortoiseShellCenser", "IT_MoonstoneComb", "IT_SmallDiamond" }
end
