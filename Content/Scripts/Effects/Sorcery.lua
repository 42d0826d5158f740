-- Sorcery: a passive skill; the bearer's spells deal 1 more Willpower damage per level.
Sorcery = Effect:New({
	Hidden = false,
	MaxLevel = 3,
	Icon = "Sorcery.png",
})

function Sorcery:OnAttach()
	self.Applied = self:GetLevel()
	self.Owner:ApplyWillpowerDamageBonus(self.Applied)
end

function Sorcery:OnDetach()
	self.Owner:RemoveWillpowerDamageBonus(self.Applied or 0)
	self.Applied = 0
end

function Sorcery:GetPassiveEffectValue(level)
	return "+" .. level
end
