-- Chapter 2, step 7: in the crypt of the first people a dead guardian rises from the altar with a scroll case in its lap.
C209AboriginalCrypt = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C209AboriginalCrypt:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C209AboriginalCrypt_01")
	self:PushText("PlayerCharacter", "C209AboriginalCrypt_02")
	self:PushText("Tyrfolt", "C209AboriginalCrypt_03")
	self:PushText("PlayerCharacter", "C209AboriginalCrypt_04")
	self:PushText("Tyrfolt", "C209AboriginalCrypt_05")
	self:PushText("PlayerCharacter", "C209AboriginalCrypt_06")
	self:PushText("Tyrfolt", "C209AboriginalCrypt_07")
end
