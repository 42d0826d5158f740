-- Celerity: a passive skill and PrimalSpirit's gift; the bearer's blows deal 2 more Fortitude damage.
Celerity = Effect:New({
	Hidden = false,
	Icon = "Celerity.png",
	Amount = 2,
})

function Celerity:OnStackAdded()
	self.Owner:ApplyFortitudeDamageBonus(self.Amount)
end

function Celerity:OnStackRemoved()
	self.Owner:RemoveFortitudeDamageBonus(self.Amount)
end

-- A stack that PrimalSpirit woke lasts its fight; a slotted Celerity keeps its own stack.
function Celerity:OnEncounterEnd()
	if self.Owner:GetEffectStackCount("Celerity") > 1 then
		self.Owner:RemoveEffect("Celerity")
	end
end

-- PrimalSpirit's waking: one more stack, for this fight alone.
function Celerity.Awaken(actor)
	local slotted = actor:HasEffect("Celerity")
	local celerity = actor:AddEffect("Celerity")
	if celerity and not slotted then
		celerity:SetEncountersLifetime(1)
	end
end

function Celerity:GetPassiveEffectValue(level)
	return "+" .. self.Amount
end
