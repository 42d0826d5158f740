-- The enormous spinetail: a spined lizard the size of an ox, plated along its back, whose tail scythes and whose spines prick every hand that strikes it.
EnormousSpinetail = Enemy:New({
	GUINode = "ScorpionNode",
	Tier = 4,
	Fortitude = 22,
	Defense = 4,
	Willpower = 18,
	LootDropChance = 45,
	Types = { "Generic" },
})

-- The spines rise in its first turn and again as soon as they have lain flat.
function EnormousSpinetail:AttackAction()
	if not self:HasEffect("ExtrudeSpines") and Encounter:GetEnemyTurn() % 2 == 0 then
		return "ExtrudeSpines", 5
	end
	return "ScythingLimb", 10
end

function EnormousSpinetail:ScythingLimb()
	self:DealFortitudeRandomDamage(8, 11)
end

function EnormousSpinetail:ExtrudeSpines()
	self:DealFortitudeRandomDamage(2, 5)
	self:AddEffect("ExtrudeSpines")
end
