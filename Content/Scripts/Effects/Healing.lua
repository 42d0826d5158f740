-- Healing: the HealingPotion's draught; in the next fight it closes up to 5 of the bearer's wounds as they open.
Healing = Effect:New({
	Hidden = true,
	EncountersLifetime = 1,
	Icon = "Healing.png",
	Amount = 5,
})

-- Restores up to `amount` points of a pool, never past its full size; answers the points restored.
-- Every heal of the skills and effects goes through here.
function Healing.Restore(actor, pool, amount)
	local missing = actor["GetBase" .. pool](actor) - actor["Get" .. pool](actor)
	local restored = math.max(0, math.min(amount, missing))
	if restored > 0 then
		actor["Add" .. pool](actor, restored)
	end
	return restored
end

-- Every fight starts with full pools, so the draught waits for the wounds: each one drunk adds 5.
function Healing:OnStackAdded()
	self.Left = (self.Left or 0) + self.Amount
end

function Healing:OnTurnStart()
	self.Left = self.Left - Healing.Restore(self.Owner, "Fortitude", self.Left)
end
