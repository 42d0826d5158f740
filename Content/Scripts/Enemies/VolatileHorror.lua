LoadGameObject("EldritchHorror")

-- The volatile horror: a swollen horror that bursts open to spray its foe with a tide of filth that sickens the mind, and is torn by its own bursting.
VolatileHorror = EldritchHorror:New({
	Tier = 5,
	Fortitude = 21,
	Defense = 4,
	Willpower = 26,
	LootDropChance = 50,
	ShriekChance = 60,
})

function VolatileHorror:Cry()
	return "TideOfRevulsion", 15
end

function VolatileHorror:TideOfRevulsion()
	self:DealWillpowerRandomDamage(self.Tier + 2, self.Tier + 5)
	self:DealFortitudeDamageDirectToSelf(2)
end
