LoadGameObject("WindshriekerDragon")

-- The elder windshrieker: an ancient storm dragon that calls the thunder down; it falls only when two of its pools are spent.
ElderWindshrieker = WindshriekerDragon:New({
	Tier = 8,
	Fortitude = 40,
	Defense = 6,
	Willpower = 24,
	LootDropChance = 100,
	PassiveSkills = { "Formidable" },
})

-- One turn in three the storm breaks over the foe.
function ElderWindshrieker:Glare()
	if Encounter:GetEnemyTurn() % 3 == 2 then
		return "BreakingThunder", 25
	end
	return "LightningBolt", 15
end

function ElderWindshrieker:BreakingThunder()
	self:DealFortitudeRandomDamage(self.Tier + 3, self.Tier + 7)
	self:DealWillpowerRandomDamage(3, 6)
end
