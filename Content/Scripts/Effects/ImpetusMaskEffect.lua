-- ImpetusMaskEffect: the ImpetusMask's fury; when one of the bearer's skills fizzles, the next one
-- strikes harder (ImpetusMaskBonusEffect).
ImpetusMaskEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "ImpetusMaskEffect.png",
})

function ImpetusMaskEffect:OnSkillUsed(skill, fizzled)
	if fizzled and Encounter:IsPlayerTurn() == self.Owner:IsPlayer() then
		self.Owner:AddEffect("ImpetusMaskBonusEffect")
	end
end
