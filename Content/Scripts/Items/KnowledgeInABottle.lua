LoadGameObject("HealingPotion")

-- Knowledge in a bottle: uncorked, it whispers one of the etched oak's sayings
-- (Game:ShowKnowledgeMessage). Counted as a potion drunk.
KnowledgeInABottle = HealingPotion:New({
	Description = "KnowledgeInABottle_DESC",
	Tier = 2,
	Price = 50,
	StackMax = 3,
	Icon = "KnowledgeInABottle.png",
	GUINode = "KnowledgeInABottleNode",
})

function KnowledgeInABottle:OnUse()
	Game:ShowKnowledgeMessage()
	return true
end
