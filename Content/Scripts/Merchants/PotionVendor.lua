-- Placeholder: the real content of this script arrives with the content issues.
PotionVendor = MerchantScript:New({
	MerchantName = "PotionVendor",
})
