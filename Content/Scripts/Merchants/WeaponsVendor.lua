-- Placeholder: the real content of this script arrives with the content issues.
WeaponsVendor = MerchantScript:New({
	MerchantName = "WeaponsVendor",
})
