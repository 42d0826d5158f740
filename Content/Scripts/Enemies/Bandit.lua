-- The bandit: a highway robber who springs from cover with a knife in the back, fights dirty and cuts wildly when cornered; the root of the bandit family.
Bandit = Enemy:New({
	Tier = 1,
	Fortitude = 20,
	Defense = 2,
	Willpower = 10,
	LootDropChance = 30,
	Types = { "Human" },
	GUINode = "BanditNode",
	Ambusher = true,
	-- Whether the bandit's first move is a knife in the back.
	OpensWithBackstab = true,
})

-- The knife in the back comes first; a hurt bandit cuts desperately every other turn.
function Bandit:AttackAction()
	local turn = Encounter:GetEnemyTurn()
	if turn == 0 and self.OpensWithBackstab then
		return "Backstab", 10
	elseif self:GetFortitude() * 2 < self:GetBaseFortitude() and turn % 2 == 1 then
		return "DesperateCut", 20
	end
	return "CheapShot", 10
end

function Bandit:CheapShot()
	self:DealFortitudeRandomDamage(self.Tier + 2, self.Tier + 5)
end

-- From behind, before the foe can turn: the hardest blow a bandit has.
function Bandit:Backstab()
	self:DealFortitudeRandomDamage(self.Tier + 4, self.Tier + 8)
end

function Bandit:DesperateCut()
	self:DealFortitudeRandomDamage(self.Tier + 3, self.Tier + 7)
end
