-- The otherworldly menace: a horror from beyond called down on the sanctuary in the siege of chapter 5, whose shriek and tide of revulsion assail the mind.
OtherworldlyMenace = Enemy:New({
	GUINode = "FireGuardianNode",
	Tier = 6,
	Fortitude = 20,
	Defense = 5,
	Willpower = 17,
	LootDropChance = 55,
	Types = { "Horror" },
})

-- The tide comes every third turn; it shrieks between, and lashes out when the mind it faces holds firm.
function OtherworldlyMenace:AttackAction()
	if Encounter:GetEnemyTurn() % 3 == 2 then
		return "TideOfRevulsion", 20
	elseif Player:GetWillpower() * 2 > Player:GetBaseWillpower() and math.random(100) <= 35 then
		return "ScythingLimb", 10
	end
	return "OtherworldlyShriek", 10
end

function OtherworldlyMenace:OtherworldlyShriek()
	self:DealWillpowerRandomDamage(2, 3)
end

function OtherworldlyMenace:TideOfRevulsion()
	self:DealWillpowerRandomDamage(3, 5)
end

function OtherworldlyMenace:ScythingLimb()
	self:DealFortitudeRandomDamage(3, 5)
end
