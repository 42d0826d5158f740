LoadGameObject("WindshriekerDragon")

-- The elder windshrieker: an ancient storm dragon that calls the thunder down; it falls only when two of its pools are spent.
ElderWindshrieker = WindshriekerDragon:New({
	Tier = 8,
	Fortitude = 52,
	Defense = 12,
	Willpower = 28,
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
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 4)
	self:DealWillpowerRandomDamage(2, 5)
end
