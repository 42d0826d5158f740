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
	if skill == self.Spell and not fizzled then
		Healing.Restore(self.Owner, "Willpower", self.Refund)
	end
end
