-- Placeholder: the real content of this script arrives with the content issues.
MerchantStableBoy = MerchantScript:New({
	MerchantName = "MerchantStableBoy",
})
