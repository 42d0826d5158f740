-- The feral lunatic: a man gone mad in the wilds who flails at anything that moves, claws when cornered and lashes out at body and mind alike; the root of the lunatics' family.
FeralLunatic = Enemy:New({
	GUINode = "LunaticNode",
	Tier = 1,
	Fortitude = 24,
	Defense = 2,
	Willpower = 12,
	LootDropChance = 30,
	Types = { "Human" },
	-- Percent of its turns given to a muttered hex instead of flailing.
	HexChance = 0,
})

-- A blow at the mind is about three fifths of a blow at the body of the same tier.
local function MindBlow(tier)
	return (3 * tier + 12) // 5
end

function FeralLunatic:AttackAction()
	local roll = math.random(100)
	if self:GetFortitude() * 2 < self:GetBaseFortitude() and roll <= 50 then
		return "DesperateClawing", 15
	elseif roll <= self.HexChance then
		return "AboriginalHex", 10
	elseif roll > 75 then
		return "LashOut", 10
	end
	return "MadFlailing", 20
end

-- Wild: as likely to graze as to break a bone.
function FeralLunatic:MadFlailing()
	self:DealFortitudeRandomDamage(2, 2 * self.Tier + 7)
end

function FeralLunatic:DesperateClawing()
	self:DealFortitudeRandomDamage(self.Tier + 3, self.Tier + 6)
end

-- A scream and a blow together.
function FeralLunatic:LashOut()
	self:DealFortitudeRandomDamage(self.Tier + 1, self.Tier + 4)
	self:DealWillpowerDamage(1)
end

-- A curse in a tongue older than the villages, half remembered.
function FeralLunatic:AboriginalHex()
	self:DealWillpowerRandomDamage(MindBlow(self.Tier), MindBlow(self.Tier) + 3)
end
