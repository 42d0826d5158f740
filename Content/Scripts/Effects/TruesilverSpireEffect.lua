-- TruesilverSpireEffect: the TruesilverSpire's echo; a Spellbomb the bearer casts gives back a point
-- of the Willpower it cost (never above full), so it costs 1 less.
TruesilverSpireEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "TruesilverSpireEffect.png",
	Spell = "Spellbomb",
	Refund = 1,
})

function TruesilverSpireEffect:OnSkillUsed(skill, fizzled)
	local owner = self.Owner
	if skill ~= self.Spell or fizzled then
		return
	end
	local refund = math.min(self.Refund, owner:GetBaseWillpower() - owner:GetWillpower())
	if refund > 0 then
		owner:AddWillpower(refund)
	end
end
