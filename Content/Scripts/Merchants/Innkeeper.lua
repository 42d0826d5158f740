-- Placeholder: the real content of this script arrives with the content issues.
Innkeeper = MerchantScript:New({
	MerchantName = "Innkeeper",
})
