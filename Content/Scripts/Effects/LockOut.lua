-- A seal laid on the skill the player has just used: whenever the draw offers it again in this fight, it is drawn over before the player can use it.
LockOut = Effect:New({
	Hidden = true,
	EncountersLifetime = 1,
	Icon = "LockOut.png",
})

-- Each seal waits for the player's next turn: only then does the combat log hold the turn
-- before as the player's previous one, and its action is the skill to seal.
function LockOut:OnStackAdded()
	self.Sealed = self.Sealed or { }
	self.Waiting = true
end

local function DrawOverSealed(self)
	for slot = 0, 2 do
		if self.Sealed[Encounter:GetPlayerSkill(slot)] then
			Encounter:DisplaceSkill(slot)
		end
	end
end

function LockOut:OnTurnStart()
	if self.Waiting then
		self.Waiting = false
		local skill = self.Owner:GetLastTurnAction()
		if skill ~= "" then
			self.Sealed[skill] = true
		end
	end
	DrawOverSealed(self)
end

-- By the end of the enemy's turn the player's used skill has been replaced; a sealed skill that
-- came back is drawn over then, and once more at the player's turn start should it come again.
function LockOut:OnOpponentTurnEnd()
	DrawOverSealed(self)
end
