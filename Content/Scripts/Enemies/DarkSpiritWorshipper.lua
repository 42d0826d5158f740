-- The dark spirit worshipper: a lone worshipper of the dark spirits, gaunt from fasting, who strikes with a cursed knife and calls a gloom over the mind.
DarkSpiritWorshipper = Enemy:New({
	GUINode = "CultistOfCasparosNode",
	Tier = 3,
	Fortitude = 20,
	Defense = 3,
	Willpower = 21,
	LootDropChance = 40,
	Types = { "Human" },
})

function DarkSpiritWorshipper:AttackAction()
	if math.random(100) <= 60 then
		return "Gloom", 15
	end
	return "LesserBalefulStrike", 10
end

function DarkSpiritWorshipper:LesserBalefulStrike()
	self:DealFortitudeRandomDamage(5, 8)
end

function DarkSpiritWorshipper:Gloom()
	self:DealWillpowerRandomDamage(4, 7)
end
