-- Placeholder: the real content of this script arrives with the content issues.
CreationMythScroll = Item:New({
	Type = "misc",
	Tier = 3,
})
