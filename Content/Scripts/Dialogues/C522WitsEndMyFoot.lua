-- Chapter 5, step 25, on the road: Vrasuga says she is at her wits' end, and Tyrfolt says what he has noticed about her wits.
C522WitsEndMyFoot = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C522WitsEndMyFoot:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C522WitsEndMyFoot_01")
	self:PushText("PlayerCharacter", "C522WitsEndMyFoot_02")
	self:PushText("Vrasuga", "C522WitsEndMyFoot_03")
	self:PushText("TyrfoltInverted", "C522WitsEndMyFoot_04")
	self:PushText("Vrasuga", "C522WitsEndMyFoot_05")
	self:PushText("TyrfoltInverted", "C522WitsEndMyFoot_06")
	self:PushText("Vrasuga", "C522WitsEndMyFoot_07")
	self:PushText("PlayerCharacter", "C522WitsEndMyFoot_08")
	self:PushText("Vrasuga", "C522WitsEndMyFoot_09")
	self:PushText("TyrfoltInverted", "C522WitsEndMyFoot_10")
end
