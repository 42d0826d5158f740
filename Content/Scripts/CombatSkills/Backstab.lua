-- Backstab: the dagger's opener, deadly before the foe has found its guard, feeble after.
Backstab = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 10,
	AlwaysOnStart = true,
	Icon = "Backstab.png",
	AnimNode = "BackstabSkillAnim",
	SoundEffect = "exploit_weakness.ogg",
})

-- The first two turns of the hero against this foe are the opening.
local function Hit()
	if not CurrentEnemy then
		return
	end
	if Encounter:GetPlayerTurn() < 2 then
		Player:DealFortitudeRandomDamage(8, 12)
	else
		Player:DealFortitudeRandomDamage(2, 4)
	end
end

function Backstab:Action()
	Hit()
end

function Backstab:Check()
	Hit()
end
