-- Chapter 4, step 29: with the four things of the rite in hand, Vrasuga binds them into one bundle with a thread from the hero's sleeve.
C428ExorcismItems = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C428ExorcismItems:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C428ExorcismItems_01")
	self:PushText("PlayerCharacter", "C428ExorcismItems_02")
	self:PushText("Vrasuga", "C428ExorcismItems_03")
	self:PushText("PlayerCharacter", "C428ExorcismItems_04")
	self:PushText("Vrasuga", "C428ExorcismItems_05")
	self:PushText("PlayerCharacter", "C428ExorcismItems_06")
	self:PushText("Vrasuga", "C428ExorcismItems_07")
	self:PushText("PlayerCharacter", "C428ExorcismItems_08")
	self:PushText("Vrasuga", "C428ExorcismItems_09")
end
