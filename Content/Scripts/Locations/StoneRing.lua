-- A ring of standing stones on a lowland hill where the fey dance and the unwary are led astray (ring 1).
StoneRing = Location:New({
	Icon = "StoneRing.png",
	Ring = { 1 },
	Tier = 3,
	BackgroundImage = "StoneRing.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:08]bird5_eagle_owl.ogg" },
	PopupText = "LOCATION_STONE_RING_ITEM",
	Outcome = {
		{ chance = 40, values = {
			{ chance = 45, values = { "EN_MalignantFey", "EN_BloodthirstyElf" } },
			{ chance = 35, values = { "EN_DenizenOfTheMounds", "EN_MaidOfSpite" } },
			{ chance = 20, values = { "EN_ProdigalWitch", "EN_RoamingWitch" } },
		} },
		-- The fey hunt in threes: a scout, then the blade behind it, then its captain.
		{ chance = 14, sequence = {
			{ { chance = 60, values = { "EN_MalignantFey" } }, { chance = 40, values = { "EN_DenizenOfTheMounds" } } },
			function(self) if not Player:Defeated() then return "EN_BloodthirstyElf" end end,
			function(self) if not Player:Defeated() and Roll(40) then return "EN_FeyCaptainEnemy" end end,
		} },
		{ chance = 16, values = function(self) return self:UsefulItem() end },
		{ chance = 8, event = "SE_ClairvoyantWarlock" },
		{ chance = 8, event = "SE_UncannyVerve" },
		{ chance = 8, event = "SE_WanderingWizard" },
		{ chance = 6, values = "SK_Sorcery" },
	},
})

-- Fey trinkets dropped in the grass of the ring.
function StoneRing:UsefulItem()
	if Roll(Player:GetLuckValue() + 8) then
		return { "IT_OrbOfIllusions", "IT_RingOfJinxes" }
	end
	return { "IT_LuckyBean", "IT_MysticalTonic", "IT_BlackPearlRing", "IT_EnchantedLynxFurs" }
end
