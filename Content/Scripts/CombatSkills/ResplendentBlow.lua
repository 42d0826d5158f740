-- ResplendentBlow: a holy strike whose light steadies the one who gives it.
ResplendentBlow = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 15,
	Icon = "ResplendentBlow.png",
	AnimNode = "ResplendentBlowSkillAnim",
	SoundEffect = "resplendent_blow.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealFortitudeRandomDamage(5, 9)
end

function ResplendentBlow:Action()
	Player:SubWillpower(math.min(2, Player:GetWillpower() - 1))
	Hit()
	Healing.Restore(Player, "Fortitude", 2)
end

function ResplendentBlow:Check()
	Hit()
end
