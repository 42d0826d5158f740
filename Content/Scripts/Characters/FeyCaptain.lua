-- Placeholder: the real content of this script arrives with the content issues.
FeyCaptain = Character:New({
	Node = "FeyCaptainNode",
})
