-- Placeholder: the real content of this script arrives with the content issues.
MerchantOlum = MerchantScript:New({
	MerchantName = "MerchantOlum",
})
