-- Chapter 6, step 20: on the road to the ramparts Sethna and the hero hurry, and Sethna turns back to warn the sanctuary.
C618InTime = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C618InTime:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Sethna")
	self:PushText("Sethna", "C618InTime_01")
	self:PushText("PlayerCharacter", "C618InTime_02")
	self:PushText("Sethna", "C618InTime_03")
	self:PushText("PlayerCharacter", "C618InTime_04")
	self:PushText("Sethna", "C618InTime_05")
	self:PushText("PlayerCharacter", "C618InTime_06")
	self:PushText("Sethna", "C618InTime_07")
end
