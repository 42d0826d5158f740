-- Placeholder: the real content of this script arrives with the content issues.
MysticalTonic = Item:New({
	Type = "misc",
	Subtype = "potion",
	Tier = 2,
})
