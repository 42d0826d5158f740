-- While attached, the hero's worn items add no positive Willpower (a curse of some garbs). The
-- program leaves those points out whenever it applies item bonuses; this script takes out, when it
-- comes, the points the worn items had already given, and gives them back when it goes.
WillpowerBonusBlock = Effect:New({
	Hidden = true,
	Icon = "WillpowerBonusBlock.png",
})

-- The positive Willpower of the worn items, once per slot (a weapon may sit in two).
local function WornWillpower()
	local total = 0
	-- An empty slot reads as nil, which would end an ipairs walk early.
	for _, item in ipairs({ Player:GetWeapon() or "", Player:GetGarb() or "", Player:GetAccessory() or "" }) do
		local definition = item ~= "" and _G[item] or nil
		local willpower = definition ~= nil and math.tointeger(definition.Willpower) or nil
		if willpower ~= nil and willpower > 0 then
			total = total + willpower
		end
	end
	return total
end

function WillpowerBonusBlock:OnAttach()
	if self.Owner == Player then
		self.Blocked = WornWillpower()
		Player:RemoveWillpowerBonus(self.Blocked)
	end
end

function WillpowerBonusBlock:OnDetach()
	if self.Owner == Player and self.Blocked ~= nil then
		Player:ApplyWillpowerBonus(self.Blocked)
		self.Blocked = nil
	end
end
