-- The blighted sepulcher where the sorcerer Casparos lies bound: the story adds it to ring 1 in chapters 2 and 4.
BlightedSepulcher = Location:New({
	Icon = "BlightedSepulcher.png",
	Plot = true,
	BackgroundImage = "BlightedSepulcher.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:11]wind3_basic.ogg" },
	PopupText = "LOCATION_BLIGHTED_SEPULCHER_ITEM",
	Outcome = {
		{ chance = 70, values = { "EN_Skeleton", "EN_LesserWraith", "EN_UndeadBushwhacker" } },
		{ chance = 30, values = function(self) return self:ValuableItem() end },
	},
})

-- Grave goods the blight did not touch.
function BlightedSepulcher:ValuableItem()
	return { "IT_AncientCoin", "IT_SilverChalice", "IT_CursedChalice" }
end

-- Chapter 2, step 12: the brute at the door and the sorcerer's chest; chapter 4, step 30: freeing Casparos.
function BlightedSepulcher:OnEnter()
	self:EnterStoryScene({
		{ chapter = 2, step = 12, start = Plot.TriggerSepulcherEvent },
		{ chapter = 4, step = 30, start = Plot.TriggerSepulcherEvent },
	})
end
