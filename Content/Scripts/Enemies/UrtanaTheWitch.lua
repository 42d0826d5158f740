LoadGameObject("Witch")

-- Placeholder: the real content of this script arrives with the content issues.
UrtanaTheWitch = Witch:New({
	GUINode = "UrtanaTheWitchNode",
	Tier = 4,
	Fortitude = 22,
	Defense = 4,
	Willpower = 12,
})
