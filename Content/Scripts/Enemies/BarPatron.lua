-- Chapter 1's first fight: a drunk in the Inn who picks a brawl with the hero. His fists land
-- hard when they land at all; the tutorial's deck with a sword beats him almost every time.
BarPatron = Enemy:New({
	Tier = 1,
	Fortitude = 14,
	Defense = 2,
	Willpower = 7,
	LootDropChance = 0,
	Types = { "Human" },
	GUINode = "BarPatronNode",
})

function BarPatron:AttackAction()
	if Roll(30) then
		return "LashOut", 30
	end
	return "DrunkenPunch", 20
end

function BarPatron:DrunkenPunch()
	self:DealFortitudeRandomDamage(2, 5)
end

function BarPatron:LashOut()
	self:DealFortitudeRandomDamage(3, 7)
end
