-- A plain man for tests and the debug menu, never placed in the world: he bumps into the player and nothing more.
AAAman = Enemy:New({
	GUINode = "HumanNode",
	Tier = 1,
	Fortitude = 22,
	Defense = 2,
	Willpower = 12,
	LootDropChance = 30,
	Types = { "Human" },
})

function AAAman:AttackAction()
	return "Bump", 10
end

function AAAman:Bump()
	self:DealFortitudeRandomDamage(4, 7)
end
