-- Placeholder: the real content of this script arrives with the content issues.
GildedWishbone = Item:New({
	Type = "valuable",
	Tier = 2,
})
