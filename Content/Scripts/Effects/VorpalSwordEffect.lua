-- VorpalSwordEffect: the VorpalSword's edge; a Fortitude blow of 10 or more from the bearer also
-- cuts through the foe's guard for 1 Defense.
VorpalSwordEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "VorpalSwordEffect.png",
	Keen = 10,
	Cut = 1,
})

function VorpalSwordEffect:OnDealFortitudeDamage(damage)
	if damage >= self.Keen and Encounter:IsPlayerTurn() == self.Owner:IsPlayer() then
		self.Owner:DealDefenseDamageDirect(self.Cut)
	end
	return damage
end
