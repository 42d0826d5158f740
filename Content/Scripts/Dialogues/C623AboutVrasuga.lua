-- Chapter 6, step 24: on the road to the sanctuary Estie asks where Vrasuga went.
C623AboutVrasuga = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C623AboutVrasuga:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Estie")
	self:PushText("Estie", "C623AboutVrasuga_01")
	self:PushText("PlayerCharacter", "C623AboutVrasuga_02")
	self:PushText("Estie", "C623AboutVrasuga_03")
	self:PushText("PlayerCharacter", "C623AboutVrasuga_04")
	self:PushText("Estie", "C623AboutVrasuga_05")
	self:PushText("PlayerCharacter", "C623AboutVrasuga_06")
	self:PushText("Estie", "C623AboutVrasuga_07")
	self:PushText("PlayerCharacter", "C623AboutVrasuga_08")
end
