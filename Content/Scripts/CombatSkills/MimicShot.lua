-- An echo of the hero's last turn: deals again what that turn dealt, pool by pool, as it landed.
-- After a turn that dealt nothing (the first turn, a ward, a fizzle) it deals nothing. It cannot
-- fizzle, and it shows the animation of the blow it copies.
MimicShot = CombatSkill:New({
	CanFizzle = false,
	DealsDamage = false,
	Icon = "MimicShot.png",
	AnimNode = "MimicShotSkillAnim",
})

-- The copied amounts already hold the hero's damage stats, so they are dealt without them again.
local function Echo()
	local fortitude = Player:GetLastTurnFortitudeDamage()
	local defense = Player:GetLastTurnDefenseDamage()
	local willpower = Player:GetLastTurnWillpowerDamage()
	if fortitude > 0 then
		Player:DealFortitudeDamageDirect(fortitude)
	end
	if defense > 0 then
		Player:DealDefenseDamageDirect(defense)
	end
	if willpower > 0 then
		Player:DealWillpowerDamageDirect(willpower)
	end
end

function MimicShot:Action()
	Echo()
end

function MimicShot:Check()
	Echo()
end
