-- Chapter 5, step 12: the first night in the high Wastes, a hungry wraith comes for the warmth the hero carries.
C508Wraiths1 = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C508Wraiths1:Play()
	self:PlaySoundEffect("chill1.ogg")
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Wraith1")
	self:PushText("Wraith1", "C508Wraiths1_01")
	self:PushText("PlayerCharacter", "C508Wraiths1_02")
	self:PushText("Wraith1", "C508Wraiths1_03")
	self:PushText("PlayerCharacter", "C508Wraiths1_04")
	self:PushText("Wraith1", "C508Wraiths1_05")
	self:PushText("PlayerCharacter", "C508Wraiths1_06")
end
