-- LightningWandEffect: the LightningWand's storm; at the start of each of the bearer's turns it
-- strikes the foe for 2 Fortitude.
LightningWandEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "LightningWandEffect.png",
	Strike = 2,
})

function LightningWandEffect:OnTurnStart()
	if self.Owner:GetOpponent() then
		self.Owner:DealFortitudeDamageDirect(self.Strike)
	end
end
