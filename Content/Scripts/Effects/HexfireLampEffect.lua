-- HexfireLampEffect: the HexfireLamp's green flame; at the start of every fight it fills the
-- bearer with Firebreath.
HexfireLampEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "HexfireLampEffect.png",
})

function HexfireLampEffect:OnEncounterStarted()
	self.Owner:AddEffect("Firebreath")
end
