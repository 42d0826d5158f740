-- The dark one: a shadow-spirit of Casparos's patrons, met at the sanctuary and on the ramparts, that cuts with a blade of night and drinks the strength it takes; the root of its family.
DarkOne = Enemy:New({
	Tier = 6,
	Fortitude = 26,
	Defense = 4,
	Willpower = 24,
	LootDropChance = 55,
	Types = { "EvilSpirit" },
	GUINode = "DarkOneNode",
})

-- A blow at the mind is about three fifths of a blow at the body of the same tier.
local function MindBlow(tier)
	return (3 * tier + 12) // 5
end

-- Hurt, it feeds on the foe's strength every other turn; whole, it trades blade and will.
function DarkOne:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if self:GetFortitude() * 10 < self:GetBaseFortitude() * 7 and turn % 2 == 0 then
		return "AbsorbPower", 15
	elseif turn % 3 == 1 then
		return "SubdueWill", 10
	end
	return "Darkblade", 10
end

function DarkOne:Darkblade()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 4)
end

function DarkOne:SubdueWill()
	self:DealWillpowerRandomDamage(MindBlow(self.Tier), MindBlow(self.Tier) + 3)
end

-- What it tears from the foe's mind closes its own wounds, never past its full strength.
function DarkOne:AbsorbPower()
	local taken = self:DealWillpowerRandomDamage(MindBlow(self.Tier) - 1, MindBlow(self.Tier) + 2)
	local mend = math.min(taken, self:GetBaseFortitude() - self:GetFortitude())
	if mend > 0 then
		self:AddFortitude(mend)
	end
end
