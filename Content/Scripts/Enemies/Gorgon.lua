-- The gorgon: a snake-haired woman of the ruins whose gaze turns the mind to stone and whose hair bites; the root of the gorgon family.
Gorgon = Enemy:New({
	Tier = 4,
	Fortitude = 27,
	Defense = 3,
	Willpower = 15,
	LootDropChance = 45,
	Types = { "Generic" },
	GUINode = "GorgonNode",
	-- Percent of turns spent on the gaze rather than the bite.
	GazeChance = 40,
})

-- A blow at the mind is about three fifths of a blow at the body of the same tier.
local function MindBlow(tier)
	return (3 * tier + 12) // 5
end

-- A foe already bleeding is gazed at; the snakes bite a foe whose wounds have closed.
function Gorgon:AttackAction()
	if not Player:HasEffect("Bleeding") and math.random(100) > self.GazeChance then
		return "VenomousBite", 10
	end
	return "RuinousGaze", 10
end

function Gorgon:RuinousGaze()
	self:DealWillpowerRandomDamage(MindBlow(self.Tier) - 1, MindBlow(self.Tier) + 2)
end

-- The snakes' venom keeps working after the bite.
function Gorgon:VenomousBite()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
	Player:AddEffect("Bleeding")
end
