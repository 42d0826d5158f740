-- OrbOfIllusionsEffect: the OrbOfIllusions' false image; at the start of every fight the bearer is
-- wrapped in an IllusionEffect, so the foe's first attack strikes the image.
OrbOfIllusionsEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "OrbOfIllusionsEffect.png",
})

function OrbOfIllusionsEffect:OnEncounterStarted()
	self.Owner:AddEffect("IllusionEffect")
end
