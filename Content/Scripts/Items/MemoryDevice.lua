-- Placeholder: the real content of this script arrives with the content issues.
MemoryDevice = Item:New({
	Type = "misc",
	Tier = 3,
})
