-- GoldbrandBonusEffect: Goldbrand's glow in one fight; a point of FortitudeDamage per level.
GoldbrandBonusEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "GoldbrandBonusEffect.png",
	MaxLevel = 3,
	EncountersLifetime = 1,
})

function GoldbrandBonusEffect:OnAttach()
	self.Applied = self:GetLevel()
	self.Owner:ApplyFortitudeDamageBonus(self.Applied)
end

function GoldbrandBonusEffect:OnDetach()
	self.Owner:RemoveFortitudeDamageBonus(self.Applied or 0)
	self.Applied = 0
end
