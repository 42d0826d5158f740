-- Placeholder: the real content of this script arrives with the content issues.
StableBoy = Character:New({
	Node = "StableBoyNode",
})
