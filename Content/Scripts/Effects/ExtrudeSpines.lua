-- Spines thrust out of a creature's hide: every blow that reaches its body pricks the striker for 1 Fortitude, until the end of the striker's third turn.
ExtrudeSpines = Effect:New({
	Hidden = true,
	OpponentTurnsLifetime = 3,
	Icon = "ExtrudeSpines.png",
})

-- Only a blow struck in the striker's own turn pricks: bleeding or a wound the creature deals
-- itself does not. A prick that is answered by another hit (a ward that burns back) does not
-- prick again, so two such effects cannot feed each other.
function ExtrudeSpines:OnTakeFortitudeDamage(damage)
	if damage > 0 and not self.Pricking and Encounter:IsPlayerTurn() then
		self.Pricking = true
		self.Owner:DealFortitudeDamageDirect(1)
		self.Pricking = false
	end
	return damage
end
