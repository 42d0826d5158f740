LoadGameObject("Dragon")

-- The ashbreath dragon: a grey dragon whose breath is a cloud of hot ash that chokes the mind as it burns the body.
AshbreathDragon = Dragon:New({
	Tier = 6,
	Fortitude = 30,
	Defense = 7,
	Willpower = 16,
	LootDropChance = 55,
})

function AshbreathDragon:DragonsBreath()
	self:DealFortitudeRandomDamage(self.Tier - 2, self.Tier + 3)
	self:DealWillpowerRandomDamage(1, 4)
end
