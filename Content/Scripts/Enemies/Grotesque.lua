-- The grotesque: a horror with skin like weathered stone that climbs down from ruined walls to crush, and whose gaze shocks the mind.
Grotesque = Enemy:New({
	Tier = 4,
	Fortitude = 33,
	Defense = 4,
	Willpower = 12,
	LootDropChance = 45,
	Types = { "Horror" },
	GUINode = "GrotesqueNode",
})

function Grotesque:AttackAction()
	if math.random(100) <= 35 then
		return "ShockingGaze", 10
	end
	return "Crush", 15
end

function Grotesque:Crush()
	self:DealFortitudeRandomDamage(self.Tier + 1, self.Tier + 5)
end

function Grotesque:ShockingGaze()
	self:DealWillpowerRandomDamage(self.Tier - 2, self.Tier + 2)
end
