-- Sister Sethna of the sanctuary, a travelling healer and the hero's companion in chapter 6.
Sethna = Character:New({
	CharacterName = "Sethna",
	Node = "SethnaNode",
})
