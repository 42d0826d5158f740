-- High grass fells above Lorn where shepherds graze their flocks and giants graze on the shepherds; chapter 3
-- crosses them on ring 4.
HighlandFells = Location:New({
	Icon = "HighlandFells.png",
	Ring = { 4 },
	Tier = 1,
	BackgroundImage = "HighlandFells.png",
	MusicTrack = "LocationSunny.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:06]bird4_grey_hawk.ogg" },
	PopupText = "LOCATION_HIGHLAND_FELLS_ITEM",
	NegativeEffectPopup = "LOCATION_HIGHLAND_FELLS_NEGATIVE",
	Foes = {
		[1] = { "EN_HighlandWyrm", "EN_HillstriderOgre", "EN_ExiledGiant" },
		[5] = {
			{ chance = 70, values = { "EN_HillstriderGiant", "EN_GryphonSire" } },
			{ chance = 30, values = { "EN_WindshriekerDragon" } },
		},
	},
	Outcome = {
		{ chance = 55, values = function(self) return self:ForTier(self.Foes) end },
		{ chance = 20, values = function(self) return self:UsefulItem() end },
		{ chance = 7, values = function(self) return self:ValuableItem() end },
		{ chance = 10, event = "SE_ShepherdApproaches" },
		{ chance = 8, values = "NE_Fort_Drain" },
	},
})

function HighlandFells:UsefulItem()
	return { "IT_BadgerSpiritGuise", "IT_BeltOfGlaucus", "IT_DriedMeat", "IT_ElixirOfVim" }
end

function HighlandFells:ValuableItem()
	return { "IT_ClanheartTotem", "IT_MoonstoneComb" }
end

-- Steps 6 to 8 of chapter 3, the only time the hero is on ring 4: the story's crossing of the mountains.
function HighlandFells:OnEnter()
	self:EnterStoryScene({
		{ step = 6, start = Plot.TriggerMountainsEvent },
		{ step = 7, start = Plot.TriggerMountainsEvent },
		{ step = 8, start = Plot.TriggerMountainsEvent },
	})
end
