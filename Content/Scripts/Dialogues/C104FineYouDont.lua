-- Chapter 1, step 3 (on the road): the hero will not talk about the Wastes, so Estie talks about Hazelhedge.
C104FineYouDont = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C104FineYouDont:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Estie")
	self:PushText("Estie", "C104FineYouDont_01")
	self:PushText("PlayerCharacter", "C104FineYouDont_02")
	self:PushText("Estie", "C104FineYouDont_03")
	self:PushText("Estie", "C104FineYouDont_04")
	self:PushText("PlayerCharacter", "C104FineYouDont_05")
	self:PushText("Estie", "C104FineYouDont_06")
	self:PushText("Estie", "C104FineYouDont_07")
	self:PushText("PlayerCharacter", "C104FineYouDont_08")
	self:PushText("Estie", "C104FineYouDont_09")
end
