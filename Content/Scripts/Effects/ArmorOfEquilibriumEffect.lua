-- ArmorOfEquilibriumEffect: the balanced armour's power; every blow at the bearer's weakest pool
-- (the lowest of the three; a tie counts for each) lands 1 weaker.
ArmorOfEquilibriumEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "ArmorOfEquilibriumEffect.png",
})

local pools = { "Fortitude", "Defense", "Willpower" }

function ArmorOfEquilibriumEffect:Ease(pool, damage)
	local owner = self.Owner
	if damage <= 0 then
		return damage
	end
	local value = owner["Get" .. pool](owner)
	for _, other in ipairs(pools) do
		if owner["Get" .. other](owner) < value then
			return damage
		end
	end
	return damage - 1
end

function ArmorOfEquilibriumEffect:OnTakeFortitudeDamage(damage)
	return self:Ease("Fortitude", damage)
end

function ArmorOfEquilibriumEffect:OnTakeDefenseDamage(damage)
	return self:Ease("Defense", damage)
end

function ArmorOfEquilibriumEffect:OnTakeWillpowerDamage(damage)
	return self:Ease("Willpower", damage)
end
