LoadGameObject("Dragon")

-- The windshrieker dragon: a storm dragon that rides the thunderheads and throws lightning where its kin would glare.
WindshriekerDragon = Dragon:New({
	Tier = 6,
	Fortitude = 35,
	Defense = 5,
	Willpower = 22,
	FortitudeDamage = 1,
	LootDropChance = 55,
})

function WindshriekerDragon:Glare()
	return "LightningBolt", 15
end

-- The bolt burns the body and scatters the thoughts.
function WindshriekerDragon:LightningBolt()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 4)
	self:DealWillpowerRandomDamage(2, 4)
end
