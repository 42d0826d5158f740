-- Placeholder: the real content of this script arrives with the content issues.
JewelCollector = MerchantScript:New({
	MerchantName = "JewelCollector",
})
