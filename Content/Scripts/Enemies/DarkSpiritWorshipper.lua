-- The dark spirit worshipper: a lone worshipper of the dark spirits, gaunt from fasting, who strikes with a cursed knife and calls a gloom over the mind.
DarkSpiritWorshipper = Enemy:New({
	Tier = 3,
	Fortitude = 13,
	Defense = 4,
	Willpower = 13,
	LootDropChance = 40,
	Types = { "Human" },
	GUINode = "DarkSpiritWorshipperNode",
})

function DarkSpiritWorshipper:AttackAction()
	if math.random(100) <= 60 then
		return "Gloom", 15
	end
	return "LesserBalefulStrike", 10
end

function DarkSpiritWorshipper:LesserBalefulStrike()
	self:DealFortitudeRandomDamage(self.Tier - 1, self.Tier + 2)
end

function DarkSpiritWorshipper:Gloom()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end
