-- Chapter 3, step 7, in the passes: the lost lamp-carrier gives a spark of its light for a kind word and the way home.
C307LampSpirit = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C307LampSpirit:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("LampCarrierSpirit")
	self:PushText("LampCarrierSpirit", "C307LampSpirit_01")
	self:PushText("PlayerCharacter", "C307LampSpirit_02")
	self:PushText("LampCarrierSpirit", "C307LampSpirit_03")
	self:PushText("PlayerCharacter", "C307LampSpirit_04")
	self:PushText("LampCarrierSpirit", "C307LampSpirit_05")
	self:PushText("PlayerCharacter", "C307LampSpirit_06")
	self:PushText("LampCarrierSpirit", "C307LampSpirit_07")
	self:PushText("PlayerCharacter", "C307LampSpirit_08")
	self:PushText("LampCarrierSpirit", "C307LampSpirit_09")
end
