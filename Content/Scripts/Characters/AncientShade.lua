-- The shade of a Warden of the Eye, met in the secret chamber under the high Wastes.
AncientShade = Character:New({
	CharacterName = "AncientShade",
	Node = "AncientShadeNode",
})
