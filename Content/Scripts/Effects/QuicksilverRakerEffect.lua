-- QuicksilverRakerEffect: the QuicksilverRaker's quickness; the bearer's first blow of 6 or more
-- Fortitude in a fight gives another turn at once. QuicksilverRakerBonusEffect marks the fight in
-- which it was given.
QuicksilverRakerEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "QuicksilverRakerEffect.png",
	Quick = 6,
})

function QuicksilverRakerEffect:OnDealFortitudeDamage(damage)
	local owner = self.Owner
	if damage >= self.Quick and Encounter:IsPlayerTurn() == owner:IsPlayer() and
		not owner:HasEffect("QuicksilverRakerBonusEffect") then
		owner:AddEffect("QuicksilverRakerBonusEffect")
		owner:TakeExtraTurn()
	end
	return damage
end
