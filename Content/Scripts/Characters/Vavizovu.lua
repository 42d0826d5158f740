-- Placeholder: the real content of this script arrives with the content issues.
Vavizovu = Character:New({
	Node = "VavizovuNode",
})
