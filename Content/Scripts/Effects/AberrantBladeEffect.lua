-- AberrantBladeEffect: AberrantBlade's bent light; every third skill of the bearer's that lands a
-- Fortitude blow in a fight also deals 2 Willpower damage with that blow.
AberrantBladeEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "AberrantBladeEffect.png",
	Every = 3,
	Mind = 2,
})

function AberrantBladeEffect:OnEncounterStart()
	self.Blows = 0
end

-- A skill counts once however often it strikes.
function AberrantBladeEffect:OnSkillUse(skill)
	self.Struck = false
end

function AberrantBladeEffect:OnDealFortitudeDamage(damage)
	if damage <= 0 or self.Struck or Encounter:IsPlayerTurn() ~= self.Owner:IsPlayer() then
		return damage
	end
	self.Struck = true
	if ((self.Blows or 0) + 1) % self.Every == 0 then
		self.Owner:DealWillpowerDamageDirect(self.Mind)
	end
	return damage
end

function AberrantBladeEffect:OnSkillUsed(skill, fizzled)
	if self.Struck then
		self.Blows = (self.Blows or 0) + 1
		self.Struck = false
	end
end
