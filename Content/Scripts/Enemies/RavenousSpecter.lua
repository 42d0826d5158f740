-- The ravenous specter: the hunger that haunts the memories of the immortal warrior in chapter 7, fought three times; it drinks warmth and blood and grows stronger for every bite.
RavenousSpecter = Enemy:New({
	Tier = 7,
	Fortitude = 34,
	Defense = 6,
	Willpower = 24,
	LootDropChance = 70,
	Types = { "EvilSpirit" },
	GUINode = "SpecterNode",
})

-- It feeds on whatever pool of the foe is fullest, and sates its hunger when hurt.
function RavenousSpecter:AttackAction()
	if self:GetFortitude() * 2 < self:GetBaseFortitude() and Encounter:GetEnemyTurn() % 3 == 0 then
		return "Hunger", 10
	elseif Player:GetWillpower() * Player:GetBaseFortitude() > Player:GetFortitude() * Player:GetBaseWillpower() then
		return "ConsumeWarmth", 10
	end
	return "SapBlood", 10
end

local function Mend(self, amount)
	local mend = math.min(amount, self:GetBaseFortitude() - self:GetFortitude())
	if mend > 0 then
		self:AddFortitude(mend)
	end
end

-- The warmth it drinks from the mind closes its own wounds.
function RavenousSpecter:ConsumeWarmth()
	Mend(self, self:DealWillpowerRandomDamage(4, 7) // 2)
end

function RavenousSpecter:SapBlood()
	Mend(self, self:DealFortitudeRandomDamage(5, 9) // 2)
end

-- A feast that knits it whole again in part and sharpens it for the rest of the fight.
function RavenousSpecter:Hunger()
	Mend(self, 6)
	self:AddFortitudeDamage(1)
end
