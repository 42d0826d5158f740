-- A hulking cook whose stew wants a truffle, offered only to a hero who carries a bewitched truffle: a bowl of it
-- makes the hero hardier (the free skill Fortitude).
TrollsStew = ScriptedEvent:New({
	Text = "SE_TROLLS_STEW_TEXT",
	Outcome = "SK_Fortitude",
})

function TrollsStew:IsAvailable()
	return not self:GetChecked() and Inventory:HasItem("BewitchedTruffle")
end

function TrollsStew:OnEnter()
	Game:DestroyItem("BewitchedTruffle")
end
