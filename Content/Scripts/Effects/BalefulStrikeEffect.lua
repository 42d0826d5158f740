-- BalefulStrikeEffect: BalefulStrike's curse; for the hero's next three turns each blow on the bearer deals 1 more.
BalefulStrikeEffect = Effect:New({
	Hidden = true,
	OpponentTurnsLifetime = 4,
	Icon = "BalefulStrikeEffect.png",
})

function BalefulStrikeEffect:Open(damage)
	if damage > 0 then
		return damage + 1
	end
	return damage
end

function BalefulStrikeEffect:OnTakeFortitudeDamage(damage)
	return self:Open(damage)
end

function BalefulStrikeEffect:OnTakeWillpowerDamage(damage)
	return self:Open(damage)
end
