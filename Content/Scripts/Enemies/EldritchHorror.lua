-- The eldritch horror: a thing of many limbs from somewhere that is not the world, whose cry hurts the mind and whose hide bristles with spines; the root of the horror family.
EldritchHorror = Enemy:New({
	GUINode = "HorrorNode",
	Tier = 5,
	Fortitude = 30,
	Defense = 4,
	Willpower = 20,
	LootDropChance = 50,
	Types = { "Horror" },
	-- Percent of its striking turns given to the cry rather than the limbs.
	ShriekChance = 45,
})

-- A blow at the mind is about three fifths of a blow at the body of the same tier.
local function MindBlow(tier)
	return (3 * tier + 12) // 5
end

-- The spines come out in its second turn and again whenever they have gone back in.
function EldritchHorror:AttackAction()
	if Encounter:GetEnemyTurn() >= 1 and not self:HasEffect("ExtrudeSpines") and math.random(100) <= 50 then
		return "ExtrudeSpines", 5
	elseif math.random(100) <= self.ShriekChance then
		return self:Cry()
	end
	return "ScythingLimb", 10
end

-- The horror's cry; a child that bursts or wails differently names its own.
function EldritchHorror:Cry()
	return "OtherworldlyShriek", 10
end

function EldritchHorror:ScythingLimb()
	self:DealFortitudeRandomDamage(self.Tier + 2, self.Tier + 6)
end

function EldritchHorror:OtherworldlyShriek()
	self:DealWillpowerRandomDamage(MindBlow(self.Tier), MindBlow(self.Tier) + 3)
end

-- The spines push out through the hide with a lash of the nearest limb.
function EldritchHorror:ExtrudeSpines()
	self:DealFortitudeRandomDamage(2, 4)
	self:AddEffect("ExtrudeSpines")
end
