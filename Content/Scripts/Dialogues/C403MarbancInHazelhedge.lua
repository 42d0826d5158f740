-- Chapter 4, step 2: in the ashes of Hazelhedge the scavenger Marbanc is picking over what the Lady burned, and he names the river pirates who have boats.
C403MarbancInHazelhedge = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C403MarbancInHazelhedge:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:PushText("PlayerCharacter", "C403MarbancInHazelhedge_01")
	self:PushText("TyrfoltInverted", "C403MarbancInHazelhedge_02")
	self:ShowCharacterRight("Marbanc")
	self:PushText("Marbanc", "C403MarbancInHazelhedge_03")
	self:PushText("PlayerCharacter", "C403MarbancInHazelhedge_04")
	self:PushText("Marbanc", "C403MarbancInHazelhedge_05")
	self:PushText("TyrfoltInverted", "C403MarbancInHazelhedge_06")
	self:PushText("Marbanc", "C403MarbancInHazelhedge_07")
	self:PushText("PlayerCharacter", "C403MarbancInHazelhedge_08")
	self:PushText("Marbanc", "C403MarbancInHazelhedge_09")
	self:PushText("PlayerCharacter", "C403MarbancInHazelhedge_10")
	self:PushText("Marbanc", "C403MarbancInHazelhedge_11")
	self:PushText("TyrfoltInverted", "C403MarbancInHazelhedge_12")
	self:PushText("Marbanc", "C403MarbancInHazelhedge_13")
end
