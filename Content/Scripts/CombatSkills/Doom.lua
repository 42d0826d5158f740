-- Doom: the old curse Vavizovu teaches; it cracks the foe's armour and gnaws at its will.
Doom = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 20,
	Icon = "Doom.png",
	AnimNode = "DoomSkillAnim",
	SoundEffect = "doom1.ogg",
})

local function Hit()
	if not CurrentEnemy then
		return
	end
	Player:DealDefenseDamage(1)
	Player:DealWillpowerDamage(2)
end

function Doom:Action()
	Player:SubWillpower(2)
	Hit()
end

function Doom:Check()
	Hit()
end
