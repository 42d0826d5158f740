-- Tenacity: a passive skill; heavy blows of 5 or more Fortitude damage land 1 weaker per level.
Tenacity = Effect:New({
	Hidden = false,
	MaxLevel = 3,
	Icon = "Tenacity.png",
	HeavyBlow = 5,
})

function Tenacity:OnTakeFortitudeDamage(damage)
	if damage < self.HeavyBlow then
		return damage
	end
	return math.max(damage - self:GetLevel(), 0)
end

-- The stats display shows the guard only in a fight, so each fight gets its own mark.
function Tenacity:OnEncounterStarted()
	self.Owner:AddEffect("TenacityEffect")
end

function Tenacity:GetPassiveEffectValue(level)
	return "-" .. level
end
