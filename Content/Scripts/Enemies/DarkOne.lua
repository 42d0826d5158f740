-- The dark one: a shadow-spirit of Casparos's patrons, met at the sanctuary and on the ramparts, that cuts with a blade of night and drinks the strength it takes; the root of its family.
DarkOne = Enemy:New({
	Tier = 6,
	Fortitude = 34,
	Defense = 7,
	Willpower = 18,
	LootDropChance = 55,
	Types = { "EvilSpirit" },
	GUINode = "DarkOneNode",
})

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
	self:DealWillpowerRandomDamage(self.Tier - 1, self.Tier + 2)
end

-- What it tears from the foe's mind closes its own wounds, never past its full strength.
function DarkOne:AbsorbPower()
	local taken = self:DealWillpowerRandomDamage(self.Tier - 2, self.Tier + 1)
	local mend = math.min(taken, self:GetBaseFortitude() - self:GetFortitude())
	if mend > 0 then
		self:AddFortitude(mend)
	end
end
