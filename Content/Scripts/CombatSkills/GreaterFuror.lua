-- GreaterFuror: Furor at its height, once in a fight, at a higher price in blood.
GreaterFuror = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 20,
	OncePerCombat = true,
	Icon = "GreaterFuror.png",
	AnimNode = "GreaterFurorSkillAnim",
	SoundEffect = "furor.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealFortitudeRandomDamage(9, 14)
end

function GreaterFuror:Action()
	Player:SubFortitude(math.min(3, Player:GetFortitude() - 1))
	Hit()
end

function GreaterFuror:Check()
	Hit()
end
