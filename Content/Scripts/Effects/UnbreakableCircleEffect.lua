-- A warding circle drawn about a caster: no Willpower damage reaches it until the end of its foe's second turn.
UnbreakableCircleEffect = Effect:New({
	Hidden = true,
	OpponentTurnsLifetime = 2,
	Icon = "UnbreakableCircleEffect.png",
})

function UnbreakableCircleEffect:OnAttach()
	self.Owner:AddWillpowerProtection()
end

function UnbreakableCircleEffect:OnDetach()
	self.Owner:RemoveWillpowerProtection()
end

function UnbreakableCircleEffect:OnTakeWillpowerDamage(damage)
	if damage > 0 then
		return 0
	end
	return damage
end
