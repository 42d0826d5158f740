-- Placeholder: the real content of this script arrives with the content issues.
DiscordRod = Item:New({
	Type = "weapon",
	Subtype = "staff",
	Tier = 2,
})
