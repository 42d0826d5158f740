-- Chapter 4, step 32: on the road Casparos says he holds no grudge for his centuries in the stone, and that Estie can wait until the lake.
C431NoGrudgesHeld = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C431NoGrudgesHeld:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Casparos")
	self:PushText("PlayerCharacter", "C431NoGrudgesHeld_01")
	self:PushText("Casparos", "C431NoGrudgesHeld_02")
	self:PushText("PlayerCharacter", "C431NoGrudgesHeld_03")
	self:PushText("Casparos", "C431NoGrudgesHeld_04")
	self:PushText("PlayerCharacter", "C431NoGrudgesHeld_05")
	self:PushText("Casparos", "C431NoGrudgesHeld_06")
	self:PushText("PlayerCharacter", "C431NoGrudgesHeld_07")
	self:PushText("Casparos", "C431NoGrudgesHeld_08")
	self:PushText("PlayerCharacter", "C431NoGrudgesHeld_09")
	self:PushText("Casparos", "C431NoGrudgesHeld_10")
end
