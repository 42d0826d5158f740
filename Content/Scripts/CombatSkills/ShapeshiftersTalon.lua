-- ShapeshiftersTalon: the hand becomes a claw, twice as cruel against dragons and wyrms.
ShapeshiftersTalon = CombatSkill:New({
	DealsDamage = true,
	FizzleChance = 15,
	Icon = "ShapeshiftersTalon.png",
	AnimNode = "ShapeshiftersTalonSkillAnim",
	SoundEffect = "Bite1.ogg",
})

local function Hit()
	if not CurrentEnemy then
		return
	end
	if CurrentEnemy:IsType("Dragon") or CurrentEnemy:IsType("Wyrm") then
		Player:DealFortitudeRandomDamageWithMultiplier(4, 7, 100)
	else
		Player:DealFortitudeRandomDamage(4, 7)
	end
end

function ShapeshiftersTalon:Action()
	Player:SubWillpower(math.min(1, Player:GetWillpower() - 1))
	Hit()
end

function ShapeshiftersTalon:Check()
	Hit()
end
