-- EmberguardEffect: Emberguard's mantle; for the foe's next three turns each hit on the bearer burns the striker for 2 Fortitude.
EmberguardEffect = Effect:New({
	Hidden = true,
	OpponentTurnsLifetime = 3,
	Icon = "EmberguardEffect.png",
	Burn = 2,
})

-- Only the foe's blows in its own turn burn it; the burn answers nothing in turn.
function EmberguardEffect:Scorch(damage)
	if damage > 0 and Encounter:IsPlayerTurn() ~= self.Owner:IsPlayer() then
		self.Owner:DealFortitudeDamageDirect(self.Burn)
	end
	return damage
end

function EmberguardEffect:OnTakeFortitudeDamage(damage)
	return self:Scorch(damage)
end

function EmberguardEffect:OnTakeDefenseDamage(damage)
	return self:Scorch(damage)
end

function EmberguardEffect:OnTakeWillpowerDamage(damage)
	return self:Scorch(damage)
end
