-- DamageReplicationEffect: a mirrored blade's power; a third of each blow the bearer takes goes back to the striker.
DamageReplicationEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "DamageReplicationEffect.png",
})

-- Only blows of the foe's own turn are mirrored, so two mirrors never answer each other.
function DamageReplicationEffect:Mirror(pool, damage)
	if damage >= 3 and Encounter:IsPlayerTurn() ~= self.Owner:IsPlayer() then
		self.Owner["Deal" .. pool .. "DamageDirect"](self.Owner, damage // 3)
	end
	return damage
end

function DamageReplicationEffect:OnTakeFortitudeDamage(damage)
	return self:Mirror("Fortitude", damage)
end

function DamageReplicationEffect:OnTakeDefenseDamage(damage)
	return self:Mirror("Defense", damage)
end

function DamageReplicationEffect:OnTakeWillpowerDamage(damage)
	return self:Mirror("Willpower", damage)
end
