-- GoldbrandEffect: Goldbrand's glow; each fight the bearer wins on the ring they walk adds a point
-- of FortitudeDamage in the fights after it, up to 3, and leaving the ring lets the glow fade. The
-- points are GoldbrandBonusEffect, a mark for one fight at the glow's level.
GoldbrandEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "GoldbrandEffect.png",
	Brightest = 3,
})

function GoldbrandEffect:OnEncounterStart()
	local ring = Player:GetCurrentRing()
	if self.Ring ~= ring then
		self.Ring = ring
		self.Wins = 0
	end
	if self.Wins > 0 then
		self.Owner:PushEffect("GoldbrandBonusEffect", self.Wins)
	end
end

function GoldbrandEffect:OnEncounterEnd()
	if self.Ring ~= nil and not self.Owner:Defeated() then
		self.Wins = math.min(self.Wins + 1, self.Brightest)
	end
end

function GoldbrandEffect:OnDetach()
	self.Owner:RemoveAllEffectStacks("GoldbrandBonusEffect")
end
