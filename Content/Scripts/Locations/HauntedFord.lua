-- The haunted ford between the lowlands and the river country: its guardian must be beaten to cross up to ring 2;
-- from ring 2 it leads back down (rings 1 and 2).
HauntedFord = Location:New({
	Icon = "HauntedFord.png",
	Ring = { 1, 2 },
	Tier = 3,
	BackgroundImage = "HauntedFord.png",
	MusicTrack = "LocationQuirky.ogg",
	AmbientSounds = { "[00:00]bird5_eagle_owl.ogg", "[00:10]wind3_basic.ogg" },
	PopupText = "LOCATION_HAUNTED_FORD_ITEM",
	-- The drowned of the ford, met only if the crossing is not offered (off its two rings).
	Foes = {
		[1] = { "EN_LesserWraith" },
		[2] = { "EN_Wraith" },
	},
	Outcome = {
		{ chance = 100, values = function(self) return self:ForRing(self.Foes) end },
	},
})

-- The crossing: up to the river country from ring 1, back down from ring 2.
function HauntedFord:OnEnter()
	self:EnterGate(1, 2)
end
