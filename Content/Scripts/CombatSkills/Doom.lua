-- The curse Vavizovu teaches after the defeat in the Wastes: one point of Defense and two of
-- Willpower, for two points of the hero's own Willpower. The first skill that cracks armour.
Doom = CombatSkill:New({
	FizzleChance = 20,
	DealsDamage = true,
	Icon = "Doom.png",
	AnimNode = "DoomSkillAnim",
	SoundEffect = "doom1.ogg",
})

local function Curse()
	Player:DealDefenseDamage(1)
	Player:DealWillpowerDamage(2)
end

-- A cost never takes a pool's last point.
function Doom:Action()
	Player:SubWillpower(math.min(2, Player:GetWillpower() - 1))
	Curse()
end

function Doom:Check()
	Curse()
end
