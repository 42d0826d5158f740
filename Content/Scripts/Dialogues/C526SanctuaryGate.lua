-- Chapter 5, step 29: the gate held, Mother Masha lets the hero and Tyrfolt into the sanctuary as the cabal stops singing.
C526SanctuaryGate = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C526SanctuaryGate:Play()
	self:PlaySoundEffect("door3.ogg")
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Masha")
	self:PushText("Masha", "C526SanctuaryGate_01")
	self:PushText("PlayerCharacter", "C526SanctuaryGate_02")
	self:PushText("Masha", "C526SanctuaryGate_03")
	self:PushText("TyrfoltInverted", "C526SanctuaryGate_04")
	self:PushText("Masha", "C526SanctuaryGate_05")
	self:PushText("PlayerCharacter", "C526SanctuaryGate_06")
	self:PushText("Masha", "C526SanctuaryGate_07")
	self:PushText("PlayerCharacter", "C526SanctuaryGate_08")
	self:PushText("Masha", "C526SanctuaryGate_09")
	self:PushText("TyrfoltInverted", "C526SanctuaryGate_10")
	self:PushText("Masha", "C526SanctuaryGate_11")
	self:PushText("PlayerCharacter", "C526SanctuaryGate_12")
	self:PushText("Masha", "C526SanctuaryGate_13")
end
