-- Vitriol: acid thrown in the foe's face; it burns now and eats through armour on its next turn.
Vitriol = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 20,
	Icon = "Vitriol.png",
	AnimNode = "VitriolSkillAnim",
	SoundEffect = "bloodboil1.ogg",
})

local function Hit()
	return CurrentEnemy and Player:DealFortitudeDamage(3)
end

-- Bleeding at level II is the acid: it also eats a point of Defense.
function Vitriol:Action()
	Player:SubWillpower(math.min(2, Player:GetWillpower() - 1))
	Hit()
	Bleeding.Open(CurrentEnemy, 1, 2)
end

function Vitriol:Check()
	Hit()
end
