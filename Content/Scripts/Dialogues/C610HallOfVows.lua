-- Chapter 6, step 13: at the Hall of Vows Sethna reads the vows carved on its walls.
C610HallOfVows = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C610HallOfVows:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Sethna")
	self:PushText("Sethna", "C610HallOfVows_01")
	self:PushText("PlayerCharacter", "C610HallOfVows_02")
	self:PushText("Sethna", "C610HallOfVows_03")
	self:PushText("PlayerCharacter", "C610HallOfVows_04")
	self:PushText("Sethna", "C610HallOfVows_05")
	self:PushText("PlayerCharacter", "C610HallOfVows_06")
	self:PushText("Sethna", "C610HallOfVows_07")
end
