-- Placeholder: the real content of this script arrives with the content issues.
ArmorVendor = MerchantScript:New({
	MerchantName = "ArmorVendor",
})
