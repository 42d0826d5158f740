-- The opening deck's spell: three to five Willpower damage for one point of the hero's own
-- Willpower. It wins against weak minds and costs nothing against the mindless, where it is wasted.
ManaBlast = CombatSkill:New({
	FizzleChance = 10,
	DealsDamage = true,
	Icon = "ManaBlast.png",
	AnimNode = "ManaBlastSkillAnim",
	SoundEffect = "Spellbomb1.ogg",
})

local function Blast()
	Player:DealWillpowerRandomDamage(3, 6)
end

-- A cost never takes a pool's last point.
function ManaBlast:Action()
	Player:SubWillpower(math.min(1, Player:GetWillpower() - 1))
	Blast()
end

function ManaBlast:Check()
	Blast()
end
