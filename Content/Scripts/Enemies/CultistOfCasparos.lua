-- The cultist of Casparos: a robed follower of the sorcerer, sworn to his dark patrons, who fought in the siege of the sanctuary; the root of the cult's family.
CultistOfCasparos = Enemy:New({
	Tier = 5,
	Fortitude = 22,
	Defense = 6,
	Willpower = 16,
	LootDropChance = 50,
	Types = { "Human" },
	GUINode = "CultistOfCasparosNode",
	-- Percent of its striking turns given to the dagger rather than the spell.
	StrikeChance = 50,
	-- Below this share (in percent) of its Willpower the cultist draws its warding circle, once a fight.
	CircleAt = 50,
	-- How many times a fight it asks its patrons to mend its wounds.
	Blessings = 2,
})

function CultistOfCasparos:AttackAction()
	if not self.Circled and self:GetWillpower() * 100 < self:GetBaseWillpower() * self.CircleAt then
		self.Circled = true
		return "UnbreakableCircle", 10
	elseif (self.Blessed or 0) < self.Blessings and self:GetFortitude() * 2 < self:GetBaseFortitude() then
		self.Blessed = (self.Blessed or 0) + 1
		return "DarkBlessing", 10
	elseif math.random(100) <= self.StrikeChance then
		return "LesserBalefulStrike", 10
	end
	return "ShreddingSpell", 15
end

function CultistOfCasparos:LesserBalefulStrike()
	self:DealFortitudeRandomDamage(self.Tier, self.Tier + 3)
end

function CultistOfCasparos:ShreddingSpell()
	self:DealWillpowerRandomDamage(self.Tier - 1, self.Tier + 2)
end

-- A patron's favour knits the flesh, but never past what the cultist was at the start.
function CultistOfCasparos:DarkBlessing()
	local mend = math.min(self.Tier + 1, self:GetBaseFortitude() - self:GetFortitude())
	if mend > 0 then
		self:AddFortitude(mend)
	end
end

-- The circle turns every Willpower blow aside for two of the foe's turns.
function CultistOfCasparos:UnbreakableCircle()
	self:AddEffect("UnbreakableCircleEffect")
end
