-- DmgReductionFort: a passive skill; the bearer takes 1 Fortitude damage less per level.
DmgReductionFort = Effect:New({
	Hidden = false,
	MaxLevel = 3,
	Icon = "DmgReductionFort.png",
	Pool = "Fortitude",
})

function DmgReductionFort:Reduce(pool, damage)
	if pool ~= self.Pool then
		return damage
	end
	return math.max(damage - self:GetLevel(), 0)
end

function DmgReductionFort:OnTakeFortitudeDamage(damage)
	return self:Reduce("Fortitude", damage)
end

function DmgReductionFort:OnTakeWillpowerDamage(damage)
	return self:Reduce("Willpower", damage)
end

function DmgReductionFort:GetPassiveEffectValue(level)
	return "-" .. level
end
