-- Chapter 4, step 15: walking on, Vrasuga says what she thinks of gods who take tithes: the Lady is a thief on a throne.
C414TalkingTheology = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C414TalkingTheology:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C414TalkingTheology_01")
	self:PushText("PlayerCharacter", "C414TalkingTheology_02")
	self:PushText("Vrasuga", "C414TalkingTheology_03")
	self:PushText("PlayerCharacter", "C414TalkingTheology_04")
	self:PushText("Vrasuga", "C414TalkingTheology_05")
	self:PushText("PlayerCharacter", "C414TalkingTheology_06")
	self:PushText("Vrasuga", "C414TalkingTheology_07")
	self:PushText("PlayerCharacter", "C414TalkingTheology_08")
	self:PushText("Vrasuga", "C414TalkingTheology_09")
end
