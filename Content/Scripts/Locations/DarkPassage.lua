-- A dark pass through the mountains above Lorn, where the light fails at noon; chapter 3 crosses it on ring 4.
DarkPassage = Location:New({
	Icon = "DarkPassage.png",
	Ring = { 4 },
	Tier = 1,
	BackgroundImage = "DarkPassage.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:10]bats1.ogg" },
	PopupText = "LOCATION_DARK_PASSAGE_ITEM",
	TreasureTextPopup = "LOCATION_DARK_PASSAGE_TREASURE",
	NegativeEffectPopup = "LOCATION_DARK_PASSAGE_NEGATIVE",
	-- The mountains hold the tier the hero brings: the lesser foes below world tier 5, the greater from it.
	Foes = {
		[1] = {
			{ chance = 50, values = { "EN_CaveOgre", "EN_HillstriderOgre" } },
			{ chance = 50, values = { "EN_CaveWyrm", "EN_MalignantShade" } },
		},
		[5] = {
			{ chance = 60, values = { "EN_CavernGiant", "EN_OgreMankiller" } },
			{ chance = 40, values = { "EN_EldritchHorror" } },
		},
	},
	Outcome = {
		{ chance = 55, values = function(self) return self:ForTier(self.Foes) end },
		{ chance = 20, values = function(self) return self:UsefulItem() end },
		{ chance = 7, values = "MI_" },
		{ chance = 10, event = "SE_TrollsStew" },
		{ chance = 8, values = "NE_Wp_Drain" },
	},
})

function DarkPassage:UsefulItem()
	return { "IT_OgrehideCoat", "IT_LeadFilledMace", "IT_PotionOfHardiness", "IT_ElixirOfVim" }
end

-- A caravan's strongbox, lost in the dark.
function DarkPassage:ValuableItem()
	return { "IT_ClanheartTotem", "IT_CursedChalice", "IT_BlackConch" }
end

-- Steps 6 to 8 of chapter 3, the only time the hero is on ring 4: the story's crossing of the mountains.
function DarkPassage:OnEnter()
	self:EnterStoryScene({
		{ step = 6, start = Plot.TriggerMountainsEvent },
		{ step = 7, start = Plot.TriggerMountainsEvent },
		{ step = 8, start = Plot.TriggerMountainsEvent },
	})
end
