-- DamageReductionEffect: an armour's power; every damage the bearer takes is 1 less.
DamageReductionEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "DamageReductionEffect.png",
})

function DamageReductionEffect:Reduce(damage)
	return math.max(damage - 1, 0)
end

function DamageReductionEffect:OnTakeFortitudeDamage(damage)
	return self:Reduce(damage)
end

function DamageReductionEffect:OnTakeDefenseDamage(damage)
	return self:Reduce(damage)
end

function DamageReductionEffect:OnTakeWillpowerDamage(damage)
	return self:Reduce(damage)
end
