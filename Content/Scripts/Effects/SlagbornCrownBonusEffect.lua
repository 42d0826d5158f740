-- SlagbornCrownBonusEffect: the SlagbornCrown's hunger in one turn; a point of FortitudeDamage,
-- DefenseDamage and WillpowerDamage per level.
SlagbornCrownBonusEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "SlagbornCrownBonusEffect.png",
	MaxLevel = 3,
	TurnsLifetime = 0,
})

local stats = { "FortitudeDamage", "DefenseDamage", "WillpowerDamage" }

function SlagbornCrownBonusEffect:OnAttach()
	self.Applied = self:GetLevel()
	for _, stat in ipairs(stats) do
		self.Owner["Apply" .. stat .. "Bonus"](self.Owner, self.Applied)
	end
end

function SlagbornCrownBonusEffect:OnDetach()
	for _, stat in ipairs(stats) do
		self.Owner["Remove" .. stat .. "Bonus"](self.Owner, self.Applied or 0)
	end
	self.Applied = 0
end
