-- BalefulStrike: a cursed blow that leaves the foe open to the next three of the hero's turns.
BalefulStrike = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 15,
	Icon = "BalefulStrike.png",
	AnimNode = "BalefulStrikeSkillAnim",
	SoundEffect = "baleful_strike.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealFortitudeRandomDamage(4, 7)
end

function BalefulStrike:Action()
	Player:SubWillpower(math.min(2, Player:GetWillpower() - 1))
	Hit()
	-- A fresh strike renews the curse, which a push alone would not do for its opponent turns.
	local curse = CurrentEnemy and CurrentEnemy:AddEffect("BalefulStrikeEffect")
	if curse then
		curse:SetOpponentTurnsLifetime(BalefulStrikeEffect.OpponentTurnsLifetime)
	end
end

function BalefulStrike:Check()
	Hit()
end
