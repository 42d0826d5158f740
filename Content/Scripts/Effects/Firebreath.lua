-- Firebreath: the PotionOfFirebreath's fire; for the bearer's next four turns each blow deals 2 more Fortitude damage.
Firebreath = Effect:New({
	Hidden = true,
	TurnsLifetime = 3,
	Icon = "Firebreath.png",
	Fire = 2,
})

function Firebreath:OnDealFortitudeDamage(damage)
	if damage > 0 and Encounter:IsPlayerTurn() == self.Owner:IsPlayer() then
		return damage + self.Fire
	end
	return damage
end
