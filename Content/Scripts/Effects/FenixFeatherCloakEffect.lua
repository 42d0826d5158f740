-- FenixFeatherCloakEffect: the FenixFeatherCloak's fire; at the start of every fight the bearer is
-- given the last grace (ReviveEffect) unless it is there already; an unspent grace the cloak gave
-- goes with the cloak.
FenixFeatherCloakEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "FenixFeatherCloakEffect.png",
})

function FenixFeatherCloakEffect:OnEncounterStart()
	if not self.Owner:HasEffect("ReviveEffect") then
		self.Owner:AddEffect("ReviveEffect")
		self.Gave = true
	end
end

function FenixFeatherCloakEffect:OnDetach()
	if self.Gave and self.Owner:HasEffect("ReviveEffect") then
		self.Owner:RemoveEffect("ReviveEffect")
	end
	self.Gave = false
end
