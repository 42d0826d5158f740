-- A great cat idol, the rarer kind a lucky traveller finds: its favour lends 3 Luck for the next five locations.
GreatCatIdol = Place:New({
	GUINode = "GreatCatIdolNode",
	Icon = "GreatCatIdol.png",
})

function GreatCatIdol:OnEnter()
	Player:AddEffect("GoldenPotionEffect")
end
