-- Bleeding: an open wound; each stack bleeds 2 Fortitude at the start of the bearer's turn, and acid (level II) eats 1 Defense.
Bleeding = Effect:New({
	Hidden = true,
	MaxLevel = 2,
	TurnsLifetime = 0,
	Icon = "Bleeding.png",
	Amount = 2,
})

function Bleeding:OnTurnStart()
	local owner = self.Owner
	owner:SubFortitude(self.Amount * owner:GetEffectStackCount("Bleeding"))
	if self:GetLevel() >= 2 then
		owner:SubDefense(1)
	end
end

-- Opens one more wound on the target, bleeding at the start of its next `turns` turns (or as long
-- as the open wound still runs, if that is longer), at the level given or the one it already has.
function Bleeding.Open(target, turns, level)
	if not target then
		return
	end
	local open = target:GetEffect("Bleeding")
	local left = open and open:GetTurnsLifetime() or -1
	local bleeding = target:AddEffectWithLevel("Bleeding", math.max(level, target:GetEffectLevel("Bleeding")))
	if bleeding then
		bleeding:SetTurnsLifetime(math.max(turns - 1, left))
	end
end
