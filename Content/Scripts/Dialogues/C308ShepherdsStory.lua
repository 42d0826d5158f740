-- Chapter 3, step 8, in the passes: an old shepherd's story of his granddaughter among the sanctuary's acolytes, and the pilgrims' road down.
C308ShepherdsStory = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C308ShepherdsStory:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Shepherd")
	self:PushText("Shepherd", "C308ShepherdsStory_01")
	self:PushText("TyrfoltInverted", "C308ShepherdsStory_02")
	self:PushText("Shepherd", "C308ShepherdsStory_03")
	self:PushText("Shepherd", "C308ShepherdsStory_04")
	self:PushText("PlayerCharacter", "C308ShepherdsStory_05")
	self:PushText("Shepherd", "C308ShepherdsStory_06")
	self:PushText("TyrfoltInverted", "C308ShepherdsStory_07")
	self:PushText("Shepherd", "C308ShepherdsStory_08")
	self:PushText("PlayerCharacter", "C308ShepherdsStory_09")
	self:PushText("Shepherd", "C308ShepherdsStory_10")
end
