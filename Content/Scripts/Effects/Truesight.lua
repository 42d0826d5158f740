-- Truesight: Insight's gift; the bearer's next damaging skill deals half as much again.
Truesight = Effect:New({
	Hidden = true,
	TurnsLifetime = 3,
	Icon = "Truesight.png",
})

function Truesight:Sharpen(damage)
	if damage <= 0 or Encounter:IsPlayerTurn() ~= self.Owner:IsPlayer() then
		return damage
	end
	self.Spent = true
	return damage + damage // 2
end

function Truesight:OnDealFortitudeDamage(damage)
	return self:Sharpen(damage)
end

function Truesight:OnDealDefenseDamage(damage)
	return self:Sharpen(damage)
end

function Truesight:OnDealWillpowerDamage(damage)
	return self:Sharpen(damage)
end

-- Once a skill has struck with it, the sight is gone at the end of that turn.
function Truesight:OnSkillUsed(skill, fizzled)
	if self.Spent then
		self:SetTurnsLifetime(0)
	end
end
