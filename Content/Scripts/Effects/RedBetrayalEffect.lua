-- RedBetrayalEffect: RedBetrayal's curse; each skill of the bearer's that strikes a Fortitude blow
-- costs the bearer a point of Fortitude, never the last one.
RedBetrayalEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "RedBetrayalEffect.png",
	Toll = 1,
})

function RedBetrayalEffect:OnSkillUse(skill)
	self.Struck = false
end

function RedBetrayalEffect:OnDealFortitudeDamage(damage)
	if damage > 0 and Encounter:IsPlayerTurn() == self.Owner:IsPlayer() then
		self.Struck = true
	end
	return damage
end

function RedBetrayalEffect:OnSkillUsed(skill, fizzled)
	if not self.Struck then
		return
	end
	self.Struck = false
	local owner = self.Owner
	owner:SubFortitude(math.max(0, math.min(self.Toll, owner:GetFortitude() - 1)))
end
