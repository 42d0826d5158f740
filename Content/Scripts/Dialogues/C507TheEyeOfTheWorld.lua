-- Chapter 5, step 11: in the secret chamber under the shrine a Warden's shade tells that the Eye is shut, and that the last Warden keeps the way.
C507TheEyeOfTheWorld = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C507TheEyeOfTheWorld:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("AncientShade")
	self:PushText("AncientShade", "C507TheEyeOfTheWorld_01")
	self:PushText("PlayerCharacter", "C507TheEyeOfTheWorld_02")
	self:PushText("AncientShade", "C507TheEyeOfTheWorld_03")
	self:PushText("VrasugaInverted", "C507TheEyeOfTheWorld_04")
	self:PushText("AncientShade", "C507TheEyeOfTheWorld_05")
	self:PushText("PlayerCharacter", "C507TheEyeOfTheWorld_06")
	self:PushText("AncientShade", "C507TheEyeOfTheWorld_07")
	self:PushText("VrasugaInverted", "C507TheEyeOfTheWorld_08")
	self:PushText("AncientShade", "C507TheEyeOfTheWorld_09")
	self:PushText("VrasugaInverted", "C507TheEyeOfTheWorld_10")
	self:PushText("AncientShade", "C507TheEyeOfTheWorld_11")
	self:PushText("PlayerCharacter", "C507TheEyeOfTheWorld_12")
	self:PushText("AncientShade", "C507TheEyeOfTheWorld_13")
end
