-- A meditation stone: sitting by it clears the mind of weariness and drains (the Willpower modifiers).
MeditationStone = Place:New({
	GUINode = "MeditationStoneNode",
	Icon = "MeditationStone.png",
	SoundEffect = "concentration.ogg",
})

function MeditationStone:OnEnter()
	Player:ClearWillpowerModifiers()
end
