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

-- The aim serves one skill: after it the steadiness it gave goes, even within an extra turn; a
-- steadiness from elsewhere (Concentration) keeps its own stack.
function CalledShotEffect:OnSkillUsed(skill, fizzled)
	if self.Armed then
		self.Owner:RemoveEffect("CannotFizzleEffect")
		self:SetTurnsLifetime(0)
	end
end
