-- The Innkeeper's mead, the hero's side of the tutorial's trade. Drunk, it lifts one stack of
-- Willpower exhaustion; with none to lift it does nothing.
FlagonOfMead = Item:New({
	Description = "FlagonOfMead_DESC",
	Type = "misc",
	Subtype = "potion",
	Tier = 1,
	Price = 20,
	StackMax = 3,
	Usable = true,
	Icon = "FlagonOfMead.png",
	GUINode = "FlagonOfMeadNode",
})

function FlagonOfMead:OnUse()
	if not Player:HasEffect("WillpowerExhaustion") then
		return false
	end
	Player:RemoveEffect("WillpowerExhaustion")
	return true
end
