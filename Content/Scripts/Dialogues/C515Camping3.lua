-- Chapter 5, step 18: the third night of the vigil; the chair is still empty, the sticks run out, and hope runs thin.
C515Camping3 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C515Camping3:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("TyrfoltInverted", "C515Camping3_01")
	self:PushText("Vrasuga", "C515Camping3_02")
	self:PushText("TyrfoltInverted", "C515Camping3_03")
	self:PushText("PlayerCharacter", "C515Camping3_04")
	self:PushText("Vrasuga", "C515Camping3_05")
	self:PushText("PlayerCharacter", "C515Camping3_06")
	self:PushText("Vrasuga", "C515Camping3_07")
	self:PushText("TyrfoltInverted", "C515Camping3_08")
	self:PushText("PlayerCharacter", "C515Camping3_09")
	self:PushText("TyrfoltInverted", "C515Camping3_10")
	self:PushText("Vrasuga", "C515Camping3_11")
end
