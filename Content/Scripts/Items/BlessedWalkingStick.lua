-- Placeholder: the real content of this script arrives with the content issues.
BlessedWalkingStick = Item:New({
	Type = "weapon",
	Subtype = "staff",
	Tier = 1,
})
