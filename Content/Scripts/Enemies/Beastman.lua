-- The beastman: a horned, shaggy creature of the wild woods that hacks and gores, and flies into a rage when it is hurt; the root of the beastman family.
Beastman = Enemy:New({
	Tier = 2,
	Fortitude = 22,
	Defense = 3,
	Willpower = 14,
	LootDropChance = 35,
	Types = { "Generic" },
	GUINode = "BeastmanNode",
	-- Below this share (in percent) of its Fortitude the beastman rages, once a fight.
	RageAt = 50,
})

-- A rage is a turn with two blows in it, so it comes once and only when the beast is hurt.
function Beastman:AttackAction()
	if not self.Raged and self:GetFortitude() * 100 < self:GetBaseFortitude() * self.RageAt then
		self.Raged = true
		return "PrimalRage", 5
	elseif math.random(100) <= 20 then
		return "Gore", 20
	end
	return "SavageBlow", 10
end

-- A beastman has a brute's hide, so its blows are a little below a brute's: the race stays fair.
function Beastman:SavageBlow()
	self:DealFortitudeRandomDamage(self.Tier + 1, self.Tier + 4)
end

-- The horns: harder than the blow, and harder to land.
function Beastman:Gore()
	self:DealFortitudeRandomDamage(self.Tier + 2, self.Tier + 6)
end

function Beastman:PrimalRage()
	self:DealFortitudeRandomDamage(self.Tier + 1, self.Tier + 4)
	self:TakeExtraTurn()
end
