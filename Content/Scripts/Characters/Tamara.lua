-- Placeholder: the real content of this script arrives with the content issues.
Tamara = Character:New({
	Node = "TamaraNode",
})
