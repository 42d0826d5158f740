-- A travelling merchant of the Lowlands roads.
Merchant = Character:New({
	CharacterName = "Merchant",
	Node = "MerchantNode",
})
