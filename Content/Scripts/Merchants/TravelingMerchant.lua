-- Placeholder: the real content of this script arrives with the content issues.
TravelingMerchant = MerchantScript:New({
	MerchantName = "TravelingMerchant",
})
