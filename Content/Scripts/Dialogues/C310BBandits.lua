-- Chapter 3, step 10, the brigands beaten: the quiet one begs for his life and points to the stronghold.
C310BBandits = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C310BBandits:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Brigand2")
	self:PushText("Brigand2", "C310BBandits_01")
	self:PushText("TyrfoltInverted", "C310BBandits_02")
	self:PushText("PlayerCharacter", "C310BBandits_03")
	self:PushText("Brigand2", "C310BBandits_04")
	self:PushText("TyrfoltInverted", "C310BBandits_05")
	self:PushText("Brigand2", "C310BBandits_06")
	self:PushText("PlayerCharacter", "C310BBandits_07")
	self:PushText("Brigand2", "C310BBandits_08")
end
