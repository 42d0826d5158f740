-- The goddess of the sky, met at Hazelhedge at chapter 1 step 9. Her defeat of the hero is the
-- story's ordinary road. Her Fortitude and Willpower are far beyond a chapter 1 deck; her guard is
-- the one pool it can break, nine points, two at a time with Doom on Aeternus's edge and again with
-- Mimic Shot. A hero who draws well and breaks it before her storm breaks them wins about one
-- fight in thirty: the alternate ending.
TheLadyOfTheWelkin = Enemy:New({
	Tier = 8,
	Fortitude = 60,
	Defense = 9,
	Willpower = 40,
	LootDropChance = 0,
	Types = { "EvilSpirit" },
	GUINode = "LadyOfTheWelkinNode",
})

function TheLadyOfTheWelkin:AttackAction()
	if Roll(35) then
		return "LightningBolt", 10
	end
	if Roll(20) then
		return "RoarOfTheThunderGoddess", 30
	end
	return "WelkinBlade", 5
end

function TheLadyOfTheWelkin:WelkinBlade()
	self:DealFortitudeRandomDamage(6, 10)
end

function TheLadyOfTheWelkin:LightningBolt()
	self:DealWillpowerRandomDamage(4, 7)
end

-- Thunder that shakes the hero's armour.
function TheLadyOfTheWelkin:RoarOfTheThunderGoddess()
	self:DealDefenseDamage(1)
	self:DealFortitudeRandomDamage(1, 3)
end
