-- SoltariusEffect: Soltarius's sunfire; the bearer's blows at the mind deal half as much again.
SoltariusEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "SoltariusEffect.png",
})

function SoltariusEffect:OnDealWillpowerDamage(damage)
	if damage > 0 and Encounter:IsPlayerTurn() == self.Owner:IsPlayer() then
		return damage + damage // 2
	end
	return damage
end
