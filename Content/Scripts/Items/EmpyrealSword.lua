-- Placeholder: the real content of this script arrives with the content issues.
EmpyrealSword = Item:New({
	Type = "weapon",
	Subtype = "sword",
	Tier = 4,
})
