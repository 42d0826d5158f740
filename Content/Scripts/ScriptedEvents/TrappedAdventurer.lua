-- An adventurer stuck at the bottom of a shaft, offered only to a hero who carries a length of rope: the rope pulls
-- him out, and he gives the arcane vessel he found down there.
TrappedAdventurer = ScriptedEvent:New({
	Text = "SE_TRAPPED_ADVENTURER_TEXT",
	Outcome = "IT_ArcaneVessel",
})

function TrappedAdventurer:IsAvailable()
	return not self:GetChecked() and Inventory:HasItem("LengthOfRope")
end

function TrappedAdventurer:OnEnter()
	Game:DestroyItem("LengthOfRope")
end
