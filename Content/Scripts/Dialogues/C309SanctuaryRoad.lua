-- Chapter 3, step 9: on the pilgrims' path to the sanctuary, robbed pilgrims' bones lie unburied by the road.
C309SanctuaryRoad = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C309SanctuaryRoad:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C309SanctuaryRoad_01")
	self:PushText("PlayerCharacter", "C309SanctuaryRoad_02")
	self:PushText("Tyrfolt", "C309SanctuaryRoad_03")
	self:PushText("PlayerCharacter", "C309SanctuaryRoad_04")
	self:PushText("Tyrfolt", "C309SanctuaryRoad_05")
	self:PushText("PlayerCharacter", "C309SanctuaryRoad_06")
	self:PushText("Tyrfolt", "C309SanctuaryRoad_07")
end
