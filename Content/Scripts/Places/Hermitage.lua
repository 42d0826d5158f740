-- The hermitage: the hermit shares a saying (one of the etched oak's) and a calm that lends 3 Willpower for the next
-- three locations; he asks nothing.
Hermitage = Place:New({
	GUINode = "HermitageNode",
	Icon = "Hermitage.png",
	SoundEffect = "door3.ogg",
})

function Hermitage:OnEnter()
	Game:ShowKnowledgeMessage()
	Player:AddEffect("TemporaryWillpower")
end
