-- The angry dead: the restless dead of the Cairns in chapter 2, risen in a crowd of bone and rag, who hack with old blades and claw with cold hands.
AngryDead = Enemy:New({
	GUINode = "ZombieNode",
	Tier = 2,
	Fortitude = 26,
	Defense = 3,
	Willpower = 12,
	LootDropChance = 35,
	Types = { "Undead" },
})

function AngryDead:AttackAction()
	if math.random(100) <= 40 then
		return "FeebleClawing", 5
	end
	return "Hack", 15
end

function AngryDead:Hack()
	self:DealFortitudeRandomDamage(self.Tier + 3, self.Tier + 6)
end

-- Cold hands that chill the heart as they scratch.
function AngryDead:FeebleClawing()
	self:DealFortitudeRandomDamage(2, self.Tier + 3)
	self:DealWillpowerDamage(1)
end
