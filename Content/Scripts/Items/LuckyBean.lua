-- A bean with a lucky mark on its skin: eaten, three more Luck for the next three explored
-- locations (GoldenPotionEffect, cut short; a golden potion already drunk keeps its own time).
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
	local drunk = Player:HasEffect("GoldenPotionEffect")
	local luck = Player:AddEffect("GoldenPotionEffect")
	if luck and not drunk then
		luck:SetLocationsLifetime(self.LuckLocations)
	end
	return true
end
