-- TenacityEffect: Tenacity's mark for one fight; the bearer's Fortitude shows its guard.
TenacityEffect = Effect:New({
	Hidden = true,
	Silent = true,
	EncountersLifetime = 1,
	Icon = "TenacityEffect.png",
})

function TenacityEffect:OnAttach()
	self.Owner:AddFortitudeProtection()
end

function TenacityEffect:OnDetach()
	self.Owner:RemoveFortitudeProtection()
end
