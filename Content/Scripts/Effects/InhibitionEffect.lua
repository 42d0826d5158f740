-- InhibitionEffect: a binding on the foe; for the rest of the fight its attacks fizzle more often.
InhibitionEffect = Effect:New({
	Hidden = true,
	EncountersLifetime = 1,
	Icon = "InhibitionEffect.png",
	Binding = 10,
})

function InhibitionEffect:OnGetFizzleChance(chance)
	return chance + self.Binding
end
