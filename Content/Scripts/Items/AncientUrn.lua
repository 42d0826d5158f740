-- A funeral urn of the first people, found in the PrehistoricCrypt for the quest of the ashes and taken by
-- Urtana on the road. A story item: tier 0, so no random pick draws it, no loot list holds it and no
-- merchant buys it; it cannot be burned, crafted or destroyed.
AncientUrn = Item:New({
	Description = "AncientUrn_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "AncientUrn.png",
	GUINode = "AncientUrnNode",
})
