-- Placeholder: the real content of this script arrives with the content issues.
YoungPirate = MerchantScript:New({
	MerchantName = "YoungPirate",
})
