-- The cursed pass between the river country and the high Wastes: three guardians bar the climb up to ring 3; from
-- ring 3 it leads back down (rings 2 and 3).
CursedMountainPass = Location:New({
	Icon = "CursedMountainPass.png",
	Ring = { 2, 3 },
	Tier = 5,
	BackgroundImage = "CursedMountainPass.png",
	MusicTrack = "LocationWastes.ogg",
	AmbientSounds = { "[00:00]wind3_basic.ogg", "[00:09]wind3_basic.ogg" },
	PopupText = "LOCATION_CURSED_MOUNTAIN_PASS_ITEM",
	-- The pass's own dead, met only if the climb is not offered (off its two rings).
	Foes = {
		[2] = { "EN_GryphonSire" },
		[3] = { "EN_AwokenChampion" },
	},
	Outcome = {
		{ chance = 100, values = function(self) return self:ForRing(self.Foes) end },
	},
})

-- The climb: up to the high Wastes from ring 2, back down from ring 3.
function CursedMountainPass:OnEnter()
	self:EnterGate(2, 3)
end
