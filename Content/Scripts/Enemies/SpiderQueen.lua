-- The spider queen: a bloated spider as big as a cart, mother of a nest, who poisons, stings through armour and binds her prey; the root of the spider family.
SpiderQueen = Enemy:New({
	GUINode = "SpiderNode",
	Tier = 5,
	Fortitude = 30,
	Defense = 5,
	Willpower = 20,
	LootDropChance = 50,
	Types = { "Generic" },
	-- One turn in this many she binds the foe in silk.
	GraspEvery = 4,
	-- Whether she bites again a foe who is still bleeding from her last bite.
	StacksVenom = false,
})

function SpiderQueen:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if turn % self.GraspEvery == self.GraspEvery - 1 then
		return "ParalyzingGrasp", 15
	elseif Player:HasEffect("Bleeding") and not self.StacksVenom then
		if math.random(100) <= 40 then
			return "PuncturingSting", 25
		end
		return "ParalyzingGrasp", 15
	end
	return "VenomousBite", 10
end

function SpiderQueen:VenomousBite()
	self:DealFortitudeRandomDamage(self.Tier + 1, self.Tier + 4)
	Player:AddEffect("Bleeding")
end

-- The sting goes through armour; a small pool, so a single point is a hard blow.
function SpiderQueen:PuncturingSting()
	self:DealDefenseDamage(1)
	self:DealFortitudeRandomDamage(self.Tier - 1, self.Tier + 2)
end

-- Silk over the hands: one of the offered skills cannot be used next turn.
function SpiderQueen:ParalyzingGrasp()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
	Player:AddEffect("Stupor")
end
