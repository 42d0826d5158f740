-- The barrows of the fey in the river country, hollow hills lit from within; they keep the fey spearheads of
-- chapter 4 and a mandrake root in chapter 6 (ring 2).
FeyMounds = Location:New({
	Icon = "FeyMounds.png",
	Ring = { 2 },
	Tier = 3,
	BackgroundImage = "FeyMounds.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird5_eagle_owl.ogg", "[00:09]wind3_basic.ogg" },
	PopupText = "LOCATION_FEY_MOUNDS_ITEM",
	NegativeEffectPopup = "LOCATION_FEY_MOUNDS_NEGATIVE",
	Outcome = {
		{ chance = 44, values = {
			{ chance = 45, values = { "EN_DeepwoodDenizen", "EN_FeyCaptainEnemy" } },
			{ chance = 25, values = { "EN_BloodthirstyElf", "EN_MalignantFey" } },
			{ chance = 15, values = { "EN_MalignantShade" } },
			{ chance = 15, values = { "EN_ElfinChampion" } },
		} },
		-- A fey patrol: a denizen, and its captain close behind.
		{ chance = 4, sequence = {
			"EN_DeepwoodDenizen",
			function(self) if not Player:Defeated() then return "EN_FeyCaptainEnemy" end end,
		} },
		{ chance = 14, values = function(self) return self:UsefulItem() end },
		{ chance = 10, values = function(self) return self:ValuableItem() end },
		{ chance = 8, event = "SE_RarePlants" },
		{ chance = 8, event = "SE_WoundedFey" },
		{ chance = 8, values = "NE_Wp_Drain" },
		{ chance = 4, values = "SK_Ambidexterity" },
	},
})

function FeyMounds:UsefulItem()
	return { "IT_FeyMail", "IT_OrbOfIllusions", "IT_ImpetusMask", "IT_LuckyBean" }
end

function FeyMounds:ValuableItem()
	return { "IT_ClanheartTotem", "IT_MoonstoneComb", "IT_BlackConch" }
end

-- The mounds give up the fey spearheads while the exorcism waits for them.
function FeyMounds:OnEnter()
	Plot:CheckQuestItems()
end
