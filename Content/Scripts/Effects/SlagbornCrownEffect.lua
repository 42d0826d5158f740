-- SlagbornCrownEffect: the SlagbornCrown's hunger; at the start of each of the bearer's turns, each
-- of the foe's pools that stands below its full size adds a point to all three of the bearer's
-- damage stats for that turn (SlagbornCrownBonusEffect at that level).
SlagbornCrownEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "SlagbornCrownEffect.png",
})

local pools = { "Fortitude", "Defense", "Willpower" }

function SlagbornCrownEffect:OnTurnStart()
	local owner = self.Owner
	local foe = owner:GetOpponent()
	owner:RemoveAllEffectStacks("SlagbornCrownBonusEffect")
	if not foe then
		return
	end
	local hurt = 0
	for _, pool in ipairs(pools) do
		if foe["Get" .. pool](foe) < foe["GetBase" .. pool](foe) then
			hurt = hurt + 1
		end
	end
	if hurt > 0 then
		owner:PushEffect("SlagbornCrownBonusEffect", hurt)
	end
end

function SlagbornCrownEffect:OnDetach()
	self.Owner:RemoveAllEffectStacks("SlagbornCrownBonusEffect")
end
