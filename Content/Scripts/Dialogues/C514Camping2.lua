-- Chapter 5, step 17: the second night of the vigil: Vrasuga speaks of the teacher who once told her no.
C514Camping2 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C514Camping2:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C514Camping2_01")
	self:PushText("PlayerCharacter", "C514Camping2_02")
	self:PushText("Vrasuga", "C514Camping2_03")
	self:PushText("PlayerCharacter", "C514Camping2_04")
	self:PushText("Vrasuga", "C514Camping2_05")
	self:PushText("PlayerCharacter", "C514Camping2_06")
	self:PushText("Vrasuga", "C514Camping2_07")
	self:PushText("PlayerCharacter", "C514Camping2_08")
	self:PushText("Vrasuga", "C514Camping2_09")
	self:PushText("PlayerCharacter", "C514Camping2_10")
	self:PushText("Vrasuga", "C514Camping2_11")
	self:PushText("PlayerCharacter", "C514Camping2_12")
	self:PushText("Vrasuga", "C514Camping2_13")
end
