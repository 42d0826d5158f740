-- Chapter 7, step 0: on the road up into the Wastes, Olum walks a while with the hero and tells what the Eye of the World is.
E01StrangerOnTheRoad = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function E01StrangerOnTheRoad:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Olum")
	self:PushText("Olum", "E01StrangerOnTheRoad_01")
	self:PushText("PlayerCharacter", "E01StrangerOnTheRoad_02")
	self:PushText("Olum", "E01StrangerOnTheRoad_03")
	self:PushText("PlayerCharacter", "E01StrangerOnTheRoad_04")
	self:PushText("Olum", "E01StrangerOnTheRoad_05")
	self:PushText("PlayerCharacter", "E01StrangerOnTheRoad_06")
	self:PushText("Olum", "E01StrangerOnTheRoad_07")
	self:PushText("Olum", "E01StrangerOnTheRoad_08")
	self:PushText("PlayerCharacter", "E01StrangerOnTheRoad_09")
	self:PushText("Olum", "E01StrangerOnTheRoad_10")
	self:PushText("PlayerCharacter", "E01StrangerOnTheRoad_11")
	self:PushText("Olum", "E01StrangerOnTheRoad_12")
	self:PushText("PlayerCharacter", "E01StrangerOnTheRoad_13")
	self:PushText("Olum", "E01StrangerOnTheRoad_14")
	self:PushText("Olum", "E01StrangerOnTheRoad_15")
	self:PushText("PlayerCharacter", "E01StrangerOnTheRoad_16")
	self:PushText("Olum", "E01StrangerOnTheRoad_17")
end
