-- GalvanizedBracersEffect: the GalvanizedBracers' spark; each of the foe's turns that hits the
-- bearer shocks the foe for 1 Fortitude. GalvanizedBrigandineEffect derives from this script with a
-- stronger spark.
GalvanizedBracersEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "GalvanizedBracersEffect.png",
	Shock = 1,
})

function GalvanizedBracersEffect:OnOpponentTurnStart()
	self.Sparked = false
end

-- One spark a turn, however many pools the foe's attack strikes; the spark answers nothing in turn.
function GalvanizedBracersEffect:Spark(damage)
	if damage > 0 and not self.Sparked and
		Encounter:IsPlayerTurn() ~= self.Owner:IsPlayer() then
		self.Sparked = true
		self.Owner:DealFortitudeDamageDirect(self.Shock)
	end
	return damage
end

function GalvanizedBracersEffect:OnTakeFortitudeDamage(damage)
	return self:Spark(damage)
end

function GalvanizedBracersEffect:OnTakeDefenseDamage(damage)
	return self:Spark(damage)
end

function GalvanizedBracersEffect:OnTakeWillpowerDamage(damage)
	return self:Spark(damage)
end
