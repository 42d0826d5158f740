-- Placeholder: the real content of this script arrives with the content issues.
MasterStaffOfInhibition = Item:New({
	Type = "weapon",
	Subtype = "staff",
	Tier = 4,
})
