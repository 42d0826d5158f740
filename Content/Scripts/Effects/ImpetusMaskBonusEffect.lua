-- ImpetusMaskBonusEffect: the fury after a fizzle; in the bearer's next turn every blow deals 2
-- more.
ImpetusMaskBonusEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "ImpetusMaskBonusEffect.png",
	TurnsLifetime = 1,
	Fury = 2,
})

function ImpetusMaskBonusEffect:Drive(damage)
	if damage > 0 and Encounter:IsPlayerTurn() == self.Owner:IsPlayer() then
		return damage + self.Fury
	end
	return damage
end

function ImpetusMaskBonusEffect:OnDealFortitudeDamage(damage)
	return self:Drive(damage)
end

function ImpetusMaskBonusEffect:OnDealDefenseDamage(damage)
	return self:Drive(damage)
end

function ImpetusMaskBonusEffect:OnDealWillpowerDamage(damage)
	return self:Drive(damage)
end
