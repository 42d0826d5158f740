-- The root of the wraiths: cold dead spirits of the Wastes and the fens. A weak guard and a mind
-- that breaks slowly; they claw at the body, chill the mind, and drink warmth to mend themselves.
-- The children change the numbers; the attacks scale with the tier.
Wraith = Enemy:New({
	Tier = 4,
	Fortitude = 26,
	Defense = 3,
	Willpower = 16,
	LootDropChance = 45,
	Types = { "Wraith", "EvilSpirit" },
	GUINode = "WraithNode",
})

function Wraith:AttackAction()
	local hurt = self:GetFortitude() < self:GetBaseFortitude()
	if hurt and Roll(25) then
		return "ConsumeWarmth", 15
	end
	if Roll(40) then
		return "Chill", 10
	end
	return "FeebleClawing", 5
end

function Wraith:FeebleClawing()
	self:DealFortitudeRandomDamage(self.Tier + 2, self.Tier + 5)
end

function Wraith:Chill()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end

-- What it drinks from the hero's mind it gains in body, never above its full size.
function Wraith:ConsumeWarmth()
	local drunk = self:DealWillpowerRandomDamage(1, self.Tier + 1)
	local missing = self:GetBaseFortitude() - self:GetFortitude()
	if drunk > 0 and missing > 0 then
		self:AddFortitude(math.min(drunk, missing))
	end
end
