-- Placeholder: the real content of this script arrives with the content issues.
ClanheartTotem = Item:New({
	Type = "valuable",
	Tier = 2,
})
