-- Chapter 4, step 19: Vrasuga teases the hero about the acolyte's haircut from the sanctuary.
C418AboutHaircuts = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C418AboutHaircuts:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C418AboutHaircuts_01")
	self:PushText("PlayerCharacter", "C418AboutHaircuts_02")
	self:PushText("Vrasuga", "C418AboutHaircuts_03")
	self:PushText("PlayerCharacter", "C418AboutHaircuts_04")
	self:PushText("Vrasuga", "C418AboutHaircuts_05")
	self:PushText("PlayerCharacter", "C418AboutHaircuts_06")
	self:PushText("Vrasuga", "C418AboutHaircuts_07")
	self:PushText("PlayerCharacter", "C418AboutHaircuts_08")
	self:PushText("Vrasuga", "C418AboutHaircuts_09")
end
