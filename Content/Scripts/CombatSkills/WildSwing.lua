-- WildSwing: a free, reckless swing that may graze or may fell.
WildSwing = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 25,
	Icon = "WildSwing.png",
	AnimNode = "WildSwingSkillAnim",
	SoundEffect = "generic_woosh.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealFortitudeRandomDamage(1, 10)
end

function WildSwing:Action()
	Hit()
end

function WildSwing:Check()
	Hit()
end
