-- Placeholder: the real content of this script arrives with the content issues.
Marbanc = Character:New({
	Node = "MarbancNode",
})
