-- Placeholder: the real content of this script arrives with the content issues.
Acolyte1 = Character:New({
	Node = "Acolyte1Node",
})
