-- DmgPreventionFort: Bulwark's shield wall; it stops the next 5 Fortitude damage of this fight, then falls.
DmgPreventionFort = Effect:New({
	Hidden = true,
	EncountersLifetime = 1,
	Icon = "DmgPreventionFort.png",
	Pool = "Fortitude",
	Amount = 5,
})

function DmgPreventionFort:OnStackAdded()
	self.Left = self.Amount
end

function DmgPreventionFort:OnAttach()
	self.Owner["Add" .. self.Pool .. "Protection"](self.Owner)
end

function DmgPreventionFort:OnDetach()
	self.Owner["Remove" .. self.Pool .. "Protection"](self.Owner)
end

function DmgPreventionFort:Stop(pool, damage)
	if pool ~= self.Pool or damage <= 0 or self.Left <= 0 then
		return damage
	end
	local stopped = math.min(damage, self.Left)
	self.Left = self.Left - stopped
	-- Spent, it falls at the end of the foe's turn that broke it.
	if self.Left == 0 then
		self:SetOpponentTurnsLifetime(1)
	end
	return damage - stopped
end

function DmgPreventionFort:OnTakeFortitudeDamage(damage)
	return self:Stop("Fortitude", damage)
end

function DmgPreventionFort:OnTakeWillpowerDamage(damage)
	return self:Stop("Willpower", damage)
end
