-- A crypt older than the first people, where the ashes of the witch's mother rest in an urn: the story adds it to
-- rings 1 and 2 in chapter 3.
PrehistoricCrypt = Location:New({
	Icon = "PrehistoricCrypt.png",
	Plot = true,
	BackgroundImage = "PrehistoricCrypt.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bats1.ogg", "[00:14]bats1.ogg" },
	PopupText = "LOCATION_PREHISTORIC_CRYPT_ITEM",
	Foes = {
		[1] = { "EN_UndeadBushwhacker", "EN_DenizenOfTheMounds" },
		[2] = { "EN_SkeletonBlackguard", "EN_Lich" },
	},
	Outcome = {
		{ chance = 100, values = function(self) return self:ForRing(self.Foes) end },
	},
})

-- Chapter 3, step 15: the urn of ashes.
function PrehistoricCrypt:OnEnter()
	self:EnterStoryScene({
		{ chapter = 3, step = 15, start = Plot.TriggerPrehistoricCryptEvent },
	})
end
