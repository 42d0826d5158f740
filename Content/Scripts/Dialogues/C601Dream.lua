-- Chapter 6, step 1: on the road, the hero dreams of Tyrfolt, newly buried, and hears Vavizovu's voice.
C601Dream = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C601Dream:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowBubble("C601Dream_BUBBLE_1")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:PushText("TyrfoltInverted", "C601Dream_01")
	self:PushText("PlayerCharacter", "C601Dream_02")
	self:PushText("TyrfoltInverted", "C601Dream_03")
	self:PushText("PlayerCharacter", "C601Dream_04")
	self:PushText("TyrfoltInverted", "C601Dream_05")
	self:ShowCharacterRight("DisembodiedVoice")
	self:PushText("DisembodiedVoice", "C601Dream_06")
	self:PushText("PlayerCharacter", "C601Dream_07")
	self:PushText("DisembodiedVoice", "C601Dream_08")
	self:PushText("TyrfoltInverted", "C601Dream_09")
	self:PushText("DisembodiedVoice", "C601Dream_10")
	self:HideCharacter("TyrfoltInverted")
	self:HideCharacter("DisembodiedVoice")
	self:PushText("PlayerCharacter", "C601Dream_11")
end
