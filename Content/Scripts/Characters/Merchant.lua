-- Placeholder: the real content of this script arrives with the content issues.
Merchant = Character:New({
	Node = "MerchantNode",
})
