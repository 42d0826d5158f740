-- The wyrm: a wingless, legless dragon-kin that coils in the rocks, snaps, stares and bites with venom; the root of the wyrm family.
Wyrm = Enemy:New({
	Tier = 3,
	Fortitude = 24,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 40,
	Types = { "Wyrm" },
	GUINode = "WyrmNode",
	-- One turn in this many it draws back into its coils (0: never).
	CoilEvery = 4,
	-- Percent chances of the bite (on a foe who is not bleeding) and of the gaze.
	BiteChance = 30,
	GazeChance = 30,
})

-- A blow at the mind is about three fifths of a blow at the body of the same tier.
local function MindBlow(tier)
	return (3 * tier + 12) // 5
end

-- A coiled wyrm always snaps next.
function Wyrm:AttackAction()
	if self:HasEffect("CoilUp") then
		return "Snap", 10
	elseif self.CoilEvery > 0 and Encounter:GetEnemyTurn() % self.CoilEvery == self.CoilEvery - 2 then
		return "Stare", 5
	end
	local roll = math.random(100)
	if roll <= self.BiteChance and not Player:HasEffect("Bleeding") then
		return "VenomousBite", 10
	elseif roll > 100 - self.GazeChance then
		return "WyrmsGaze", 10
	end
	return "Snap", 10
end

-- The coil doubles the snap that follows it and is spent by it.
function Wyrm:Snap()
	if self:HasEffect("CoilUp") then
		self:DealFortitudeRandomDamageWithMultiplier(self.Tier + 2, self.Tier + 5, 100)
		self:RemoveAllEffectStacks("CoilUp")
	else
		self:DealFortitudeRandomDamage(self.Tier + 2, self.Tier + 5)
	end
end

function Wyrm:WyrmsGaze()
	self:DealWillpowerRandomDamage(MindBlow(self.Tier), MindBlow(self.Tier) + 2)
end

-- The wyrm fixes its foe with a cold stare and gathers its coils for the strike.
function Wyrm:Stare()
	self:DealWillpowerDamage(1)
	self:AddEffect("CoilUp")
end

function Wyrm:VenomousBite()
	self:DealFortitudeRandomDamage(self.Tier - 1, self.Tier + 2)
	Player:AddEffect("Bleeding")
end
