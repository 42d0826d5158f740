-- Hysteria: a passive skill with a price; the bearer fizzles more often but every blow deals 1 more.
Hysteria = Effect:New({
	Hidden = false,
	Icon = "Hysteria.png",
	Fumble = 10,
})

function Hysteria:OnGetFizzleChance(chance)
	return chance + self.Fumble
end

function Hysteria:Frenzy(damage)
	if damage > 0 and Encounter:IsPlayerTurn() == self.Owner:IsPlayer() then
		return damage + 1
	end
	return damage
end

function Hysteria:OnDealFortitudeDamage(damage)
	return self:Frenzy(damage)
end

function Hysteria:OnDealWillpowerDamage(damage)
	return self:Frenzy(damage)
end

-- Every fight the hero wins in its grip counts towards the achievement.
function Hysteria:OnEncounterEnd()
	if self.Owner:IsPlayer() and not self.Owner:Defeated() then
		SecondWind.AdvanceOpenTier("AchievementHysteria", 4)
	end
end

function Hysteria:GetPassiveEffectValue(level)
	return "+1"
end
