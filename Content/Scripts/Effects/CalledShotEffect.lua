-- CalledShotEffect: CalledShot's aim; the bearer's next skill cannot fizzle.
CalledShotEffect = Effect:New({
	Hidden = true,
	TurnsLifetime = 1,
	Icon = "CalledShotEffect.png",
})

function CalledShotEffect:OnStackAdded()
	self.Armed = false
	self.Owner:AddEffect("CannotFizzleEffect")
end

function CalledShotEffect:OnTurnStart()
	self.Armed = true
end

-- The aim serves one skill: after it the steadiness goes, even within an extra turn.
function CalledShotEffect:OnSkillUsed(skill, fizzled)
	if self.Armed then
		self.Owner:RemoveAllEffectStacks("CannotFizzleEffect")
		self:SetTurnsLifetime(0)
	end
end
