-- A bean with a lucky mark on its skin: eaten, three more Luck for the next three explored
-- locations (GoldenPotionEffect, cut short). The stacks share one count of locations, so a golden
-- potion already drunk keeps the time it has left when that is longer, and the bean never lends it
-- more.
LuckyBean = Item:New({
	Description = "LuckyBean_DESC",
	Type = "misc",
	Tier = 2,
	Price = 40,
	StackMax = 3,
	Usable = true,
	Icon = "LuckyBean.png",
	GUINode = "LuckyBeanNode",
	LuckLocations = 3,
})

function LuckyBean:OnUse()
	local drunk = Player:GetEffect("GoldenPotionEffect")
	local left = drunk and drunk:GetLocationsLifetime() or 0
	local luck = Player:AddEffect("GoldenPotionEffect")
	if luck then
		luck:SetLocationsLifetime(math.max(left, self.LuckLocations))
	end
	return true
end
