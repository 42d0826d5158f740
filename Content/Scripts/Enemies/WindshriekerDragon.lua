LoadGameObject("Dragon")

-- The windshrieker dragon: a storm dragon that rides the thunderheads and throws lightning where its kin would glare.
WindshriekerDragon = Dragon:New({
	Tier = 6,
	Fortitude = 30,
	Defense = 7,
	Willpower = 16,
	LootDropChance = 55,
})

function WindshriekerDragon:Glare()
	return "LightningBolt", 15
end

-- The bolt burns the body and scatters the thoughts.
function WindshriekerDragon:LightningBolt()
	self:DealFortitudeRandomDamage(self.Tier - 2, self.Tier + 2)
	self:DealWillpowerRandomDamage(1, 3)
end
