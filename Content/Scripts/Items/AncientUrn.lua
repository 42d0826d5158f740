-- A funeral urn of the first people, found in the PrehistoricCrypt for the quest of the ashes.
AncientUrn = Item:New({
	Description = "AncientUrn_DESC",
	Type = "valuable",
	Tier = 2,
	Price = 260,
	Icon = "AncientUrn.png",
	GUINode = "AncientUrnNode",
})
