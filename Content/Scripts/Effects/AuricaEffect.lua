-- AuricaEffect: Aurica's hum; a point of Willpower comes back at the start of each of the bearer's
-- turns, never above full. FontOfTheDepthsEffect derives from this script with a deeper spring.
AuricaEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "AuricaEffect.png",
	Spring = 1,
})

function AuricaEffect:OnTurnStart()
	Healing.Restore(self.Owner, "Willpower", self.Spring)
end
