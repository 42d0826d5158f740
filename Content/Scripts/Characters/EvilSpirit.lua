-- Placeholder: the real content of this script arrives with the content issues.
EvilSpirit = Character:New({
	Node = "EvilSpiritNode",
})
