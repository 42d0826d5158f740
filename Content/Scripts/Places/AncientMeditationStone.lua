-- An ancient meditation stone, the rarer kind a lucky traveller finds: it clears the mind (the Willpower modifiers)
-- and lends 3 Willpower for the next three locations.
AncientMeditationStone = Place:New({
	GUINode = "AncientMeditationStoneNode",
	Icon = "AncientMeditationStone.png",
	SoundEffect = "concentration.ogg",
})

function AncientMeditationStone:OnEnter()
	Player:ClearWillpowerModifiers()
	Player:AddEffect("TemporaryWillpower")
end
