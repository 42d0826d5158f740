LoadGameObject("Lich")

-- The tutorial's last fight, in the AncientLair: a young lich fought by the hero with ten skills
-- and Vavizovu at their side. Its blasts wear the mind down slowly enough for the deck to win every
-- time; when it falls, its last spell kills Vavizovu.
TutorialLich = Lich:New({
	Tier = 1,
	Fortitude = 18,
	Defense = 3,
	Willpower = 10,
	LootDropChance = 0,
})

function TutorialLich:Darkblast()
	self:DealWillpowerRandomDamage(1, 3)
end

function TutorialLich:DeathRay()
	self:DealFortitudeRandomDamage(4, 7)
end

function TutorialLich:AidOfShadows()
	local missing = self:GetBaseFortitude() - self:GetFortitude()
	self:AddFortitude(math.min(3, missing))
end
