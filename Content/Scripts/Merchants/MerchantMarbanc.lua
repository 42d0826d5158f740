-- Placeholder: the real content of this script arrives with the content issues.
MerchantMarbanc = MerchantScript:New({
	MerchantName = "MerchantMarbanc",
})
