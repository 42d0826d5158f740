Character = {
	CharacterName = "",
	Node = "",
}
