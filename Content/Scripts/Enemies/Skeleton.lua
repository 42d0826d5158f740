-- The root of the skeletons: the mindless dead. With no Willpower to break, only Fortitude and
-- Defense matter against them; they hack, crack armour now and then, and pull their bones back
-- together when hurt. The children change the numbers; the attacks scale with the tier.
Skeleton = Enemy:New({
	Tier = 1,
	Fortitude = 24,
	Defense = 2,
	Willpower = 0,
	LootDropChance = 30,
	Types = { "Undead" },
	PassiveSkills = { "NoWillpowerEffect" },
	GUINode = "SkeletonNode",
})

function Skeleton:AttackAction()
	local hurt = self:GetFortitude() * 2 < self:GetBaseFortitude()
	if hurt and Roll(30) then
		return "Reconstitute", 0
	end
	if Roll(25) then
		return "ArmorCrack", 35
	end
	return "Hack", 5
end

function Skeleton:Hack()
	self:DealFortitudeRandomDamage(self.Tier + 4, self.Tier + 7)
end

function Skeleton:ArmorCrack()
	self:DealDefenseDamage(1)
end

function Skeleton:Reconstitute()
	local missing = self:GetBaseFortitude() - self:GetFortitude()
	self:AddFortitude(math.min(2 + self.Tier, missing))
end
