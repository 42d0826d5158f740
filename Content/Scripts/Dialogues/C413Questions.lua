-- Chapter 4, step 14: on the sanctuary road the hero asks Vrasuga who she is, and she answers half of it.
C413Questions = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C413Questions:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("PlayerCharacter", "C413Questions_01")
	self:PushText("Vrasuga", "C413Questions_02")
	self:PushText("PlayerCharacter", "C413Questions_03")
	self:PushText("Vrasuga", "C413Questions_04")
	self:PushText("PlayerCharacter", "C413Questions_05")
	self:PushText("Vrasuga", "C413Questions_06")
	self:PushText("PlayerCharacter", "C413Questions_07")
	self:PushText("Vrasuga", "C413Questions_08")
	self:PushText("PlayerCharacter", "C413Questions_09")
	self:PushText("Vrasuga", "C413Questions_10")
end
