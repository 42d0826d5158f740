-- Meditation: a passive skill; a calm mind gives back 1 Willpower per level at the start of each of the bearer's turns.
Meditation = Effect:New({
	Hidden = false,
	MaxLevel = 3,
	Icon = "Meditation.png",
})

function Meditation:OnTurnStart()
	Healing.Restore(self.Owner, "Willpower", self:GetLevel())
end

function Meditation:GetPassiveEffectValue(level)
	return "+" .. level
end
