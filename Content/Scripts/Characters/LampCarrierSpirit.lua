-- Placeholder: the real content of this script arrives with the content issues.
LampCarrierSpirit = Character:New({
	Node = "LampCarrierSpiritNode",
})
