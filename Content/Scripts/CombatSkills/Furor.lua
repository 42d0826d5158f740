-- Furor: a wild rush that spends the hero's own strength on one heavy blow.
Furor = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 15,
	Icon = "Furor.png",
	AnimNode = "FurorSkillAnim",
	SoundEffect = "furor.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealFortitudeRandomDamage(6, 10)
end

function Furor:Action()
	Player:SubFortitude(2)
	Hit()
end

function Furor:Check()
	Hit()
end
