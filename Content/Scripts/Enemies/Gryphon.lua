-- The gryphon: an eagle-headed lion that nests above the ruined abbey, fought in chapter 1 with Aeternus in hand; the root of the gryphon family.
Gryphon = Enemy:New({
	Tier = 3,
	Fortitude = 28,
	Defense = 5,
	Willpower = 14,
	LootDropChance = 40,
	Types = { "Generic" },
	GUINode = "GryphonNode",
})

-- A blow at the mind is about three fifths of a blow at the body of the same tier.
local function MindBlow(tier)
	return (3 * tier + 12) // 5
end

-- A shriek to open the fight, then talons, with a buffet of the wings one turn in three.
function Gryphon:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if turn == 0 then
		return "GryphonShriek", 5
	elseif turn % 3 == 2 then
		return "WingSlam", 10
	end
	return "RazorTalon", 10
end

function Gryphon:RazorTalon()
	self:DealFortitudeRandomDamage(self.Tier + 2, self.Tier + 5)
end

function Gryphon:GryphonShriek()
	self:DealWillpowerRandomDamage(MindBlow(self.Tier), MindBlow(self.Tier) + 2)
end

-- The wings knock the breath out of the body and the thought out of the head.
function Gryphon:WingSlam()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
	self:DealWillpowerDamage(1)
end
