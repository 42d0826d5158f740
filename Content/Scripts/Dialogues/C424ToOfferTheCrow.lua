-- Chapter 4, step 25: Vrasuga asks why the hero gave up the crow, and the hero says it was a part best left behind.
C424ToOfferTheCrow = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C424ToOfferTheCrow:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C424ToOfferTheCrow_01")
	self:PushText("PlayerCharacter", "C424ToOfferTheCrow_02")
	self:PushText("Vrasuga", "C424ToOfferTheCrow_03")
	self:PushText("PlayerCharacter", "C424ToOfferTheCrow_04")
	self:PushText("PlayerCharacter", "C424ToOfferTheCrow_05")
	self:PushText("Vrasuga", "C424ToOfferTheCrow_06")
	self:PushText("PlayerCharacter", "C424ToOfferTheCrow_07")
	self:PushText("Vrasuga", "C424ToOfferTheCrow_08")
end
