-- Placeholder: the real content of this script arrives with the content issues.
CarbuncleOfTheGoddess = Item:New({
	Type = "valuable",
	Tier = 4,
})
