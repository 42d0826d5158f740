-- The opening deck's spell: three to five Willpower damage for one point of the hero's own
-- Willpower. It wins against weak minds and costs nothing against the mindless, where it is wasted.
ManaBlast = CombatSkill:New({
	FizzleChance = 10,
	DealsDamage = true,
	Icon = "ManaBlast.png",
	AnimNode = "ManaBlastSkillAnim",
	SoundEffect = "Spellbomb1.ogg",
})

-- The blast breaks no more Willpower than the foe has left once its wards have had their say, so
-- the prompt, the log and the foe's pool all tell the same loss; a foe with none left loses nothing.
local function Blast()
	if not CurrentEnemy then
		return
	end
	local blast = 3 + math.random(0, 2) + Player:GetWillpowerDamage()
	local left = CurrentEnemy:GetWillpower()
	if left > 0 then
		Player:DealWillpowerDamageDirectAtMost(blast, left)
	end
end

-- A cost never takes a pool's last point.
function ManaBlast:Action()
	Player:SubWillpower(math.min(1, Player:GetWillpower() - 1))
	Blast()
end

function ManaBlast:Check()
	Blast()
end
