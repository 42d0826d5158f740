-- Placeholder: the real content of this script arrives with the content issues.
MerchantMarbanc2 = MerchantScript:New({
	MerchantName = "MerchantMarbanc2",
})
