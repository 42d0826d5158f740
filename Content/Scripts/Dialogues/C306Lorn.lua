-- Chapter 3, step 5: Yasna, elder of Lorn under the mountains, tells of the lamp-carrier who walks the passes.
C306Lorn = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C306Lorn:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Yasna")
	self:PushText("Yasna", "C306Lorn_01")
	self:PushText("PlayerCharacter", "C306Lorn_02")
	self:PushText("Yasna", "C306Lorn_03")
	self:PushText("TyrfoltInverted", "C306Lorn_04")
	self:PushText("Yasna", "C306Lorn_05")
	self:PushText("PlayerCharacter", "C306Lorn_06")
	self:PushText("Yasna", "C306Lorn_07")
	self:PushText("TyrfoltInverted", "C306Lorn_08")
	self:PushText("Yasna", "C306Lorn_09")
end
