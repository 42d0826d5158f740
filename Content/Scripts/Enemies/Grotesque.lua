-- The grotesque: a horror with skin like weathered stone that climbs down from ruined walls to crush, and whose gaze shocks the mind.
Grotesque = Enemy:New({
	GUINode = "TrollNode",
	Tier = 4,
	Fortitude = 26,
	Defense = 4,
	Willpower = 18,
	FizzleChance = 5,
	LootDropChance = 45,
	Types = { "Horror" },
})

function Grotesque:AttackAction()
	if math.random(100) <= 35 then
		return "ShockingGaze", 10
	end
	return "Crush", 15
end

function Grotesque:Crush()
	self:DealFortitudeRandomDamage(7, 10)
end

function Grotesque:ShockingGaze()
	self:DealWillpowerRandomDamage(4, 7)
end
