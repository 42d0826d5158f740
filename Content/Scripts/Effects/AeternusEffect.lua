-- Aeternus's power: against an evil spirit every blow of Fortitude damage lands two points harder.
-- A pure damage hook, so the preview shows it as the blow will land.
AeternusEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "AeternusEffect.png",
})

function AeternusEffect:OnDealFortitudeDamage(damage)
	if damage > 0 and CurrentEnemy ~= nil and self.Owner == Player and CurrentEnemy:IsType("EvilSpirit") then
		return damage + 2
	end
	return damage
end
