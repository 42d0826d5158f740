-- SecondWind: a passive skill; once a fight, when Fortitude stands below a third, the bearer finds 3 per level of it again.
SecondWind = Effect:New({
	Hidden = false,
	MaxLevel = 3,
	Icon = "SecondWind.png",
})

-- Advances the first tier of an achievement chain that is active and not yet unlocked; the tiers
-- open one after another, so only the one being earned counts.
function SecondWind.AdvanceOpenTier(chain, tiers)
	for tier = 1, tiers do
		local achievement = _G[chain .. tier]
		if achievement and achievement:GetActive() and not achievement:GetUnlocked() then
			return achievement:AdvanceProgress()
		end
	end
end

function SecondWind:OnEncounterStart()
	self.Used = false
end

function SecondWind:OnTurnStart()
	local owner = self.Owner
	if self.Used or owner:GetFortitude() * 3 >= owner:GetBaseFortitude() then
		return
	end
	self.Used = true
	Healing.Restore(owner, "Fortitude", 3 * self:GetLevel())
	if owner:IsPlayer() then
		SecondWind.AdvanceOpenTier("AchievementSecondWind", 3)
	end
end

function SecondWind:GetPassiveEffectValue(level)
	return tostring(3 * level)
end
