-- The giant: a towering wanderer of the fells in hide and iron plates, who tramples what stands before him and breaks armour with his fists; the root of the giant family.
Giant = Enemy:New({
	Tier = 4,
	Fortitude = 31,
	Defense = 6,
	Willpower = 18,
	LootDropChance = 45,
	Types = { "Generic" },
	GUINode = "GiantNode",
	-- One turn in this many the giant brings both fists down on the foe's armour.
	DemolishEvery = 4,
})

function Giant:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if turn % self.DemolishEvery == self.DemolishEvery - 1 then
		return "Demolish", 30
	elseif math.random(100) <= 60 then
		return "Trample", 10
	end
	return "Stomp", 5
end

function Giant:Trample()
	self:DealFortitudeRandomDamage(self.Tier + 2, self.Tier + 5)
end

function Giant:Stomp()
	self:DealFortitudeRandomDamage(self.Tier + 1, self.Tier + 4)
end

-- Armour is a small pool, so even a giant breaks no more than two points of it at once.
function Giant:Demolish()
	self:DealDefenseRandomDamage(1, 3)
end
