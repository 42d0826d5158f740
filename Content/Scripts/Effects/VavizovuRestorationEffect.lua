-- Vavizovu, the old healer who walks with the hero through the Wastes, tends the hero's wounds: at
-- the start of each of the hero's turns two Fortitude and one Willpower come back, never above
-- full. The dialogue of their meeting gives it; the story takes it away when Vavizovu dies.
VavizovuRestorationEffect = Effect:New({
	Hidden = true,
	Icon = "VavizovuRestorationEffect.png",
})

local function Restore(owner, stat, points)
	local missing = owner["GetBase" .. stat](owner) - owner["Get" .. stat](owner)
	if missing > 0 then
		owner["Add" .. stat](owner, math.min(points, missing))
	end
end

function VavizovuRestorationEffect:OnTurnStart()
	Restore(self.Owner, "Fortitude", 2)
	Restore(self.Owner, "Willpower", 1)
end
