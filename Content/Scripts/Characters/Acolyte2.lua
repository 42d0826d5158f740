-- Placeholder: the real content of this script arrives with the content issues.
Acolyte2 = Character:New({
	Node = "Acolyte2Node",
})
