-- The root of the liches: dead sorcerers. A frail body and a strong mind; they blast the hero's
-- Willpower, now and then loose a death ray at the body that often fails, and call shadows to mend
-- themselves. The children change the numbers; the attacks scale with the tier.
Lich = Enemy:New({
	Tier = 5,
	Fortitude = 18,
	Defense = 5,
	Willpower = 18,
	LootDropChance = 50,
	Types = { "Lich", "Undead" },
	GUINode = "LichNode",
})

function Lich:AttackAction()
	local hurt = self:GetFortitude() * 2 < self:GetBaseFortitude()
	if hurt and Roll(30) then
		return "AidOfShadows", 10
	end
	if Roll(25) then
		return "DeathRay", 40
	end
	return "Darkblast", 10
end

function Lich:Darkblast()
	self:DealWillpowerRandomDamage(self.Tier, self.Tier + 3)
end

function Lich:DeathRay()
	self:DealFortitudeRandomDamage(2 * self.Tier + 2, 2 * self.Tier + 5)
end

function Lich:AidOfShadows()
	local missing = self:GetBaseFortitude() - self:GetFortitude()
	self:AddFortitude(math.min(self.Tier + 2, missing))
end
