LoadGameObject("Lich")

-- The tutorial's last fight, in the AncientLair: a young lich fought by the hero with ten skills
-- and Vavizovu at their side. Its blasts take one point of Willpower at a time, so the deck wins every
-- time, with or without the healer; when it falls, its last spell kills Vavizovu.
TutorialLich = Lich:New({
	Tier = 1,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
	LootDropChance = 0,
})

function TutorialLich:Darkblast()
	self:DealWillpowerDamage(1)
end

function TutorialLich:DeathRay()
	self:DealFortitudeRandomDamage(3, 6)
end

function TutorialLich:AidOfShadows()
	local missing = self:GetBaseFortitude() - self:GetFortitude()
	self:AddFortitude(math.min(2, missing))
end
