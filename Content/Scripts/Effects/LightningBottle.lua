-- LightningBottle: lightning kept in a bottle; it strikes the foe for 4 Fortitude as the next fight begins.
LightningBottle = Effect:New({
	Hidden = true,
	EncountersLifetime = 1,
	Icon = "LightningBottle.png",
	Strike = 4,
})

function LightningBottle:OnEncounterStarted()
	self.Owner:DealFortitudeDamageDirect(self.Strike)
end
