-- Crags above Lorn where the path is a ledge and the gorgons watch from the rocks; chapter 3 crosses them on ring 4.
TreacherousCrags = Location:New({
	Icon = "TreacherousCrags.png",
	Ring = { 4 },
	Tier = 1,
	BackgroundImage = "TreacherousCrags.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:08]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_TREACHEROUS_CRAGS_ITEM",
	TreasureTextPopup = "LOCATION_TREACHEROUS_CRAGS_TREASURE",
	NegativeEffectPopup = "LOCATION_TREACHEROUS_CRAGS_NEGATIVE",
	Foes = {
		[1] = { "EN_BeligerentGorgon", "EN_Gorgon", "EN_HighlandWyrm" },
		[5] = {
			{ chance = 70, values = { "EN_SkydarterDragon", "EN_GryphonSire" } },
			{ chance = 30, values = { "EN_QueenGorgon" } },
		},
	},
	Outcome = {
		{ chance = 55, values = function(self) return self:ForTier(self.Foes) end },
		{ chance = 18, values = function(self) return self:UsefulItem() end },
		{ chance = 7, values = "MI_" },
		{ chance = 10, event = "SE_ThreeOgres" },
		{ chance = 10, values = "NE_Def_Fort_Drain" },
	},
})

function TreacherousCrags:UsefulItem()
	return { "IT_GorgonArmor", "IT_MagicWovenGaloshes", "IT_PotionOfDefense", "IT_LengthOfRope" }
end

-- The packs of climbers who fell.
function TreacherousCrags:ValuableItem()
	return { "IT_MoonstoneComb", "IT_ClanheartTotem", "IT_BlackConch" }
end

-- Steps 6 to 8 of chapter 3, the only time the hero is on ring 4: the story's crossing of the mountains.
function TreacherousCrags:OnEnter()
	self:EnterStoryScene({
		{ step = 6, start = Plot.TriggerMountainsEvent },
		{ step = 7, start = Plot.TriggerMountainsEvent },
		{ step = 8, start = Plot.TriggerMountainsEvent },
	})
end
