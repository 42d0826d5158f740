-- ShankingEffect: the Shank's rough edge; the bearer's first Fortitude blow of each fight opens a
-- wound on the foe that bleeds at the start of its next two turns.
ShankingEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "ShankingEffect.png",
	BleedTurns = 2,
})

function ShankingEffect:OnEncounterStart()
	self.Cut = false
end

function ShankingEffect:OnDealFortitudeDamage(damage)
	local owner = self.Owner
	if damage > 0 and not self.Cut and Encounter:IsPlayerTurn() == owner:IsPlayer() then
		self.Cut = true
		Bleeding.Open(owner:GetOpponent(), self.BleedTurns, 1)
	end
	return damage
end
