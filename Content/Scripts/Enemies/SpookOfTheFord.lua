-- The spook of the ford: the drowned ghost that guards HauntedFord, the gate of ring 1, frightening and chilling all who would wade across to the river country.
SpookOfTheFord = Enemy:New({
	GUINode = "GhostNode",
	Tier = 3,
	Fortitude = 18,
	Defense = 3,
	Willpower = 14,
	LootDropChance = 40,
	Types = { "EvilSpirit" },
})

-- It opens with a fright, then chills, frightening again one turn in three.
function SpookOfTheFord:AttackAction()
	if Encounter:GetEnemyTurn() % 3 == 0 then
		return "Spook", 10
	end
	return "Chill", 10
end

-- The fright grips the body as well as the mind.
function SpookOfTheFord:Spook()
	self:DealWillpowerRandomDamage(4, 6)
	self:DealFortitudeRandomDamage(2, 4)
end

function SpookOfTheFord:Chill()
	self:DealWillpowerRandomDamage(3, 6)
end
