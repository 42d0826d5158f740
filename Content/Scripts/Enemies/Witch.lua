-- The witch: a wise-woman gone to the dark arts, frail of body, who curses the mind, slips poison into wounds and charms the hands; the root of the witch family.
Witch = Enemy:New({
	Tier = 3,
	Fortitude = 19,
	Defense = 3,
	Willpower = 18,
	LootDropChance = 40,
	Types = { "Witch", "Human" },
	GUINode = "WitchNode",
	-- Percent chances, tried in this order: poison a foe who is not bleeding, charm a foe
	-- whose hands are free, then curse hard rather than hex lightly.
	PoisonChance = 25,
	CharmChance = 20,
	CurseChance = 50,
})

-- A blow at the mind is about three fifths of a blow at the body of the same tier.
local function MindBlow(tier)
	return (3 * tier + 12) // 5
end

function Witch:AttackAction()
	if not Player:HasEffect("Bleeding") and math.random(100) <= self.PoisonChance then
		return "NumbingPoison", 10
	elseif not Player:HasEffect("Stupor") and math.random(100) <= self.CharmChance then
		return "Beglamour", 15
	elseif math.random(100) <= self.CurseChance then
		return "Bedevilment", 20
	end
	return "IneptHex", 5
end

-- A hex any hedge-witch knows: light, but it seldom goes astray.
function Witch:IneptHex()
	self:DealWillpowerRandomDamage(MindBlow(self.Tier) - 1, MindBlow(self.Tier) + 2)
end

function Witch:Bedevilment()
	self:DealWillpowerRandomDamage(MindBlow(self.Tier), MindBlow(self.Tier) + 3)
end

function Witch:NumbingPoison()
	self:DealFortitudeRandomDamage(2, 4)
	Player:AddEffect("Bleeding")
end

function Witch:Beglamour()
	self:DealWillpowerRandomDamage(2, 4)
	Player:AddEffect("Stupor")
end
