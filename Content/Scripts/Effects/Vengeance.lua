-- Vengeance: a passive skill; hurt by 5 or more in one of the foe's turns, the bearer's next blow deals 2 more per level.
Vengeance = Effect:New({
	Hidden = false,
	MaxLevel = 3,
	Icon = "Vengeance.png",
	Threshold = 5,
})

function Vengeance:OnEncounterStart()
	self.Charged = false
end

function Vengeance:OnOpponentTurnEnd()
	if self.Owner:GetLastOpponentTurnDamageTaken() >= self.Threshold then
		self.Charged = true
	end
end

function Vengeance:Answer(damage)
	if damage <= 0 or not self.Charged or Encounter:IsPlayerTurn() ~= self.Owner:IsPlayer() then
		return damage
	end
	self.Charged = false
	return damage + 2 * self:GetLevel()
end

function Vengeance:OnDealFortitudeDamage(damage)
	return self:Answer(damage)
end

function Vengeance:OnDealWillpowerDamage(damage)
	return self:Answer(damage)
end

function Vengeance:GetPassiveEffectValue(level)
	return "+" .. 2 * level
end
