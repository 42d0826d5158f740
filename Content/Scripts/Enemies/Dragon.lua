-- The dragon: a great winged serpent of the river country that burns with its breath, stuns the mind with its eye and shields itself with its wings; the root of the dragon family.
Dragon = Enemy:New({
	Tier = 6,
	Fortitude = 40,
	Defense = 5,
	Willpower = 26,
	LootDropChance = 55,
	Types = { "Dragon" },
	GUINode = "DragonNode",
	-- Percent chances of the breath and of the glare on a turn with no fixed move.
	BreathChance = 35,
	GlareChance = 30,
	-- When set, the breath comes every other turn whatever else happens.
	BreathEveryOtherTurn = false,
	-- Percent chance, after a turn that was not itself a second one, of darting in again at once.
	Swiftness = 0,
})

-- A blow at the mind is about three fifths of a blow at the body of the same tier.
local function MindBlow(tier)
	return (3 * tier + 12) // 5
end

-- The wings spread in the second turn and whenever they have folded for a while.
function Dragon:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if self.BreathEveryOtherTurn and turn % 2 == 1 then
		return "DragonsBreath", 20
	elseif turn % 4 == 1 and not self:HasEffect("Unfurl") then
		return "WingSlam", 10
	end
	local roll = math.random(100)
	if roll <= self.BreathChance then
		return "DragonsBreath", 20
	elseif roll <= self.BreathChance + self.GlareChance then
		return self:Glare()
	end
	return "WingSlam", 10
end

-- The attack of the eye; a storm dragon throws lightning instead.
function Dragon:Glare()
	return "DragoneyeGlare", 10
end

function Dragon:OnTurnEnd()
	if self.Swiftness > 0 and not self.Darted and math.random(100) <= self.Swiftness then
		self.Darted = true
		self:TakeExtraTurn()
	else
		self.Darted = false
	end
end

function Dragon:DragonsBreath()
	self:DealFortitudeRandomDamage(self.Tier + 3, self.Tier + 8)
end

function Dragon:DragoneyeGlare()
	self:DealWillpowerRandomDamage(MindBlow(self.Tier), MindBlow(self.Tier) + 3)
end

-- A sweep of the wings that leaves them spread as a shield.
function Dragon:WingSlam()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 4)
	if not self:HasEffect("Unfurl") then
		self:AddEffect("Unfurl")
	end
end
