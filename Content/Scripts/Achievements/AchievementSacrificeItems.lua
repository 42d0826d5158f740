-- Items given to the Eldritch Crucible. A template: its tiers derive from it.
AchievementSacrificeItems = Achievement:New({
	Internal = true,
	Active = false,
	Secret = true,
})

-- Every filled slot of a burn counts once.
function AchievementSacrificeItems:OnSacrifice(first, second, third, fourth)
	local burnt = 0
	for _, item in ipairs({ first, second, third, fourth }) do
		if item ~= "" then
			burnt = burnt + 1
		end
	end
	if burnt > 0 then
		self:AdvanceProgressByValue(burnt)
	end
end
