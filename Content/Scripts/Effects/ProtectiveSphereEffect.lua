-- ProtectiveSphereEffect: ProtectiveSphere's light; all damage the bearer takes is halved for the foe's next two turns.
ProtectiveSphereEffect = Effect:New({
	Hidden = true,
	OpponentTurnsLifetime = 2,
	Icon = "ProtectiveSphereEffect.png",
	Halved = { Fortitude = true, Defense = true, Willpower = true },
})

local pools = { "Fortitude", "Defense", "Willpower" }

function ProtectiveSphereEffect:OnAttach()
	for _, pool in ipairs(pools) do
		if self.Halved[pool] then
			self.Owner["Add" .. pool .. "Protection"](self.Owner)
		end
	end
end

function ProtectiveSphereEffect:OnDetach()
	for _, pool in ipairs(pools) do
		if self.Halved[pool] then
			self.Owner["Remove" .. pool .. "Protection"](self.Owner)
		end
	end
end

-- Halved and rounded down, in the bearer's favour.
function ProtectiveSphereEffect:Halve(pool, damage)
	if self.Halved[pool] then
		return damage // 2
	end
	return damage
end

function ProtectiveSphereEffect:OnTakeFortitudeDamage(damage)
	return self:Halve("Fortitude", damage)
end

function ProtectiveSphereEffect:OnTakeDefenseDamage(damage)
	return self:Halve("Defense", damage)
end

function ProtectiveSphereEffect:OnTakeWillpowerDamage(damage)
	return self:Halve("Willpower", damage)
end
