-- Chapter 4, step 33: on the lake road Vrasuga tells why Roth hid the stone from her: he feared what she would do with it.
C432RothsReasons = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C432RothsReasons:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("PlayerCharacter", "C432RothsReasons_01")
	self:PushText("Vrasuga", "C432RothsReasons_02")
	self:PushText("PlayerCharacter", "C432RothsReasons_03")
	self:PushText("Vrasuga", "C432RothsReasons_04")
	self:PushText("PlayerCharacter", "C432RothsReasons_05")
	self:PushText("Vrasuga", "C432RothsReasons_06")
	self:PushText("PlayerCharacter", "C432RothsReasons_07")
	self:PushText("Vrasuga", "C432RothsReasons_08")
	self:PushText("PlayerCharacter", "C432RothsReasons_09")
	self:PushText("Vrasuga", "C432RothsReasons_10")
end
