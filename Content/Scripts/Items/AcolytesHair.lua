-- Placeholder: the real content of this script arrives with the content issues.
AcolytesHair = Item:New({
	Type = "misc",
	Tier = 2,
})
