-- The cultist of Casparos: a robed follower of the sorcerer, sworn to his dark patrons, who fought in the siege of the sanctuary; the root of the cult's family.
CultistOfCasparos = Enemy:New({
	Tier = 5,
	-- Lighter than a regular foe of its tier: it comes last of three in the siege's last fight.
	Fortitude = 22,
	Defense = 4,
	Willpower = 15,
	LootDropChance = 50,
	Types = { "Human" },
	-- The story's siege fights the Grey Cultist himself; the cult's other foes keep their own figure.
	GUINode = "CultistNode",
	-- Percent of its striking turns given to the dagger rather than the spell: fewer than half in the
	-- siege, where the horrors before it have worn the hero's body down.
	StrikeChance = 40,
	-- Below this share (in percent) of its Willpower the cultist draws its warding circle, once a fight.
	CircleAt = 50,
	-- How many times a fight it asks its patrons to mend its wounds.
	Blessings = 1,
	-- Below this share (in percent) of the foe's Willpower the spell finds too little to tear, and the
	-- cultist takes the knife: the siege's horrors before it leave many a hero's mind in rags.
	KnifeAt = 34,
})

-- A blow at the mind is about three fifths of a blow at the body of the same tier.
local function MindBlow(tier)
	return (3 * tier + 12) // 5
end

function CultistOfCasparos:AttackAction()
	if not self.Circled and self:GetWillpower() * 100 < self:GetBaseWillpower() * self.CircleAt then
		self.Circled = true
		return "UnbreakableCircle", 10
	elseif (self.Blessed or 0) < self.Blessings and self:GetFortitude() * 2 < self:GetBaseFortitude() then
		self.Blessed = (self.Blessed or 0) + 1
		return "DarkBlessing", 10
	elseif Player:GetWillpower() * 100 < Player:GetBaseWillpower() * self.KnifeAt
		or math.random(100) <= self.StrikeChance then
		return "LesserBalefulStrike", 10
	end
	return "ShreddingSpell", 15
end

function CultistOfCasparos:LesserBalefulStrike()
	self:DealFortitudeRandomDamage(self.Tier + 1, self.Tier + 4)
end

function CultistOfCasparos:ShreddingSpell()
	self:DealWillpowerRandomDamage(MindBlow(self.Tier), MindBlow(self.Tier) + 3)
end

-- A patron's favour knits the flesh, but never past what the cultist was at the start.
function CultistOfCasparos:DarkBlessing()
	local mend = math.min(self.Tier + 2, self:GetBaseFortitude() - self:GetFortitude())
	if mend > 0 then
		self:AddFortitude(mend)
	end
end

-- The circle turns every Willpower blow aside for two of the foe's turns.
function CultistOfCasparos:UnbreakableCircle()
	self:AddEffect("UnbreakableCircleEffect")
end
