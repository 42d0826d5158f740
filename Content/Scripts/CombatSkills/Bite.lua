-- Bite: the beast's bite, a wound that goes on bleeding for two of the foe's turns.
Bite = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 10,
	Icon = "Bite.png",
	AnimNode = "BiteSkillAnim",
	SoundEffect = "Bite1.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealFortitudeRandomDamage(3, 6)
end

function Bite:Action()
	Player:SubFortitude(math.min(1, Player:GetFortitude() - 1))
	Hit()
	Bleeding.Open(CurrentEnemy, 2, 1)
end

function Bite:Check()
	Hit()
end
