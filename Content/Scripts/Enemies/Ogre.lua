-- The ogre: a dull, hulking brute of caves and hills whose fists fall on the body; the root of the ogre family.
Ogre = Enemy:New({
	Tier = 3,
	Fortitude = 25,
	Defense = 3,
	Willpower = 16,
	FizzleChance = 10,
	LootDropChance = 40,
	Types = { "Generic" },
	GUINode = "OgreNode",
})

-- An ogre bellows in its second turn and whenever the fright it put in its foe has worn off
-- for a while; between bellows it crushes, and stamps when it is slow to lift its club.
function Ogre:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if turn % 4 == 1 and not Player:HasEffect("OminousRoar") then
		return "FuriousShout", 10
	elseif math.random(100) <= 60 then
		return "Crush", 15
	end
	return "Stomp", 5
end

function Ogre:Crush()
	self:DealFortitudeRandomDamage(self.Tier + 3, self.Tier + 6)
end

function Ogre:Stomp()
	self:DealFortitudeRandomDamage(self.Tier + 1, self.Tier + 4)
end

-- The bellow frightens more than it hurts.
function Ogre:FuriousShout()
	self:DealWillpowerRandomDamage(1, 3)
	Player:AddEffect("OminousRoar")
end
