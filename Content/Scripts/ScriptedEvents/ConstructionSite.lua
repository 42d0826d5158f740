-- Builders raising a wall hire the hero for a day: forty coins on ring 1, a hundred and twenty beyond it.
ConstructionSite = ScriptedEvent:New({
	Text = "SE_CONSTRUCTION_SITE_TEXT",
	Outcome = "NE_Nothing",
})

function ConstructionSite:OnEnter()
	local wage = Player:GetCurrentRing() > 1 and 120 or 40
	Player:SetCurrency(Player:GetCurrency() + wage)
end
