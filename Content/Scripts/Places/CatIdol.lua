-- A wayside cat idol with a bowl of offerings: one time in three the hero finds a few coins the last pilgrim left
-- (five a world tier).
CatIdol = Place:New({
	GUINode = "CatIdolNode",
	Icon = "CatIdol.png",
})

function CatIdol:OnEnter()
	if Roll(33 + Player:GetLuckValue()) then
		Player:SetCurrency(Player:GetCurrency() + 5 * Player:GetLocationsTier())
	end
end
