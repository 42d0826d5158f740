LoadGameObject("Dragon")

-- The ashbreath dragon: a grey dragon whose breath is a cloud of hot ash that chokes the mind as it burns the body.
AshbreathDragon = Dragon:New({
	Tier = 6,
	Fortitude = 38,
	Defense = 5,
	Willpower = 24,
	FortitudeDamage = 1,
	LootDropChance = 55,
})

function AshbreathDragon:DragonsBreath()
	self:DealFortitudeRandomDamage(self.Tier + 1, self.Tier + 5)
	self:DealWillpowerRandomDamage(2, 5)
end
