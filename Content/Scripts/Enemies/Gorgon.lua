-- The gorgon: a snake-haired woman of the ruins whose gaze turns the mind to stone and whose hair bites; the root of the gorgon family.
Gorgon = Enemy:New({
	Tier = 4,
	Fortitude = 22,
	Defense = 5,
	Willpower = 12,
	LootDropChance = 45,
	Types = { "Generic" },
	GUINode = "GorgonNode",
	-- Percent of turns spent on the gaze rather than the bite.
	GazeChance = 60,
})

-- A foe already bleeding is gazed at; the snakes bite a foe whose wounds have closed.
function Gorgon:AttackAction()
	if not Player:HasEffect("Bleeding") and math.random(100) > self.GazeChance then
		return "VenomousBite", 10
	end
	return "RuinousGaze", 10
end

function Gorgon:RuinousGaze()
	self:DealWillpowerRandomDamage(self.Tier - 1, self.Tier + 2)
end

-- The snakes' venom keeps working after the bite.
function Gorgon:VenomousBite()
	self:DealFortitudeRandomDamage(self.Tier - 2, self.Tier + 1)
	Player:AddEffect("Bleeding")
end
