-- Placeholder: the real content of this script arrives with the content issues.
PilferedJournal = Item:New({
	Type = "misc",
	Tier = 2,
})
