-- Placeholder: the real content of this script arrives with the content issues.
Tyrfolt = Character:New({
	Node = "TyrfoltNode",
})
