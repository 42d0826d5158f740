-- Chapter 5, step 16: the wraith host beaten, Vrasuga names the old custom: three nights of vigil at the Seat, and its keeper answers.
C512CampingStart = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C512CampingStart:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("TyrfoltInverted", "C512CampingStart_01")
	self:PushText("PlayerCharacter", "C512CampingStart_02")
	self:PushText("Vrasuga", "C512CampingStart_03")
	self:PushText("TyrfoltInverted", "C512CampingStart_04")
	self:PushText("Vrasuga", "C512CampingStart_05")
	self:PushText("PlayerCharacter", "C512CampingStart_06")
	self:PushText("Vrasuga", "C512CampingStart_07")
	self:PushText("TyrfoltInverted", "C512CampingStart_08")
	self:PushText("PlayerCharacter", "C512CampingStart_09")
	self:PushText("TyrfoltInverted", "C512CampingStart_10")
end
