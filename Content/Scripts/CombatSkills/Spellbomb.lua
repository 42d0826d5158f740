-- Spellbomb: the great spell, a burst of raw will that is hard to hold together.
Spellbomb = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 25,
	Icon = "Spellbomb.png",
	AnimNode = "SpellbombSkillAnim",
	SoundEffect = "Spellbomb1.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealWillpowerRandomDamage(6, 10)
end

-- The TruesilverSpire lightens the spell by one point of Willpower.
function Spellbomb:Action()
	local cost = Player:HasEffect("TruesilverSpireEffect") and 2 or 3
	Player:SubWillpower(math.min(cost, Player:GetWillpower() - 1))
	Hit()
end

function Spellbomb:Check()
	Hit()
end
