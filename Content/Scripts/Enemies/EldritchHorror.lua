-- The eldritch horror: a thing of many limbs from somewhere that is not the world, whose cry hurts the mind and whose hide bristles with spines; the root of the horror family.
EldritchHorror = Enemy:New({
	Tier = 5,
	Fortitude = 26,
	Defense = 6,
	Willpower = 14,
	LootDropChance = 50,
	Types = { "Horror" },
	GUINode = "EldritchHorrorNode",
	-- Percent of its striking turns given to the cry rather than the limbs.
	ShriekChance = 45,
})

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
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 4)
end

function EldritchHorror:OtherworldlyShriek()
	self:DealWillpowerRandomDamage(self.Tier - 1, self.Tier + 2)
end

-- The spines push out through the hide with a lash of the nearest limb.
function EldritchHorror:ExtrudeSpines()
	self:DealFortitudeRandomDamage(1, 3)
	self:AddEffect("ExtrudeSpines")
end
