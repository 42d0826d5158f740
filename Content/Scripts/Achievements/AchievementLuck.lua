-- The Luck chains: fights won without a single fizzle, in all or in a row. A template: its tiers derive from it.
AchievementLuck = Achievement:New({
	Internal = true,
	Active = false,
	Secret = true,
	InARow = false,
	Won = false,
})

function AchievementLuck:OnCombatStarted()
	self.Won = false
end

function AchievementLuck:OnCombatWon()
	self.Won = true
end

-- The fight is over and its fizzles are counted: a clean win counts, anything else breaks a run.
function AchievementLuck:OnCombatFinished(fizzles)
	if self.Won and fizzles == 0 then
		self:AdvanceProgress()
	elseif self.InARow then
		self:ResetProgress()
	end
end
