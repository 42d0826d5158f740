-- The undead bushwhacker: a dead highwayman who still waits in the ditches for travellers, leaping out with a rusted blade.
UndeadBushwhacker = Enemy:New({
	GUINode = "UndeadNode",
	Tier = 3,
	Fortitude = 16,
	Defense = 3,
	Willpower = 13,
	FizzleChance = 5,
	LootDropChance = 40,
	Types = { "Undead" },
	Ambusher = true,
})

function UndeadBushwhacker:AttackAction()
	if Encounter:GetEnemyTurn() == 0 then
		return "Ambush", 10
	end
	return "Hack", 15
end

function UndeadBushwhacker:Ambush()
	self:DealFortitudeRandomDamage(7, 10)
end

function UndeadBushwhacker:Hack()
	self:DealFortitudeRandomDamage(5, 8)
end
