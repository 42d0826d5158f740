-- Chapter 1, step 2 (on the road): Estie asks where the hero comes from, and gets the road for an answer.
C103WhereNow = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C103WhereNow:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Estie")
	self:PushText("Estie", "C103WhereNow_01")
	self:PushText("PlayerCharacter", "C103WhereNow_02")
	self:PushText("Estie", "C103WhereNow_03")
	self:PushText("PlayerCharacter", "C103WhereNow_04")
	self:PushText("Estie", "C103WhereNow_05")
	self:PushText("PlayerCharacter", "C103WhereNow_06")
	self:PushText("Estie", "C103WhereNow_07")
	self:PushText("PlayerCharacter", "C103WhereNow_08")
	self:PushText("Estie", "C103WhereNow_09")
end
