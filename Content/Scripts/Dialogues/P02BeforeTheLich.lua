-- Chapter 0, step 10: at the mouth of the Ancient Lair Vavizovu tells what waits below, a young lich and a blade that should not lie with the dead.
P02BeforeTheLich = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function P02BeforeTheLich:Play()
	self:ShowCharacterLeft("PlayerCharacterYoung")
	self:ShowCharacterRight("Vavizovu")
	self:PushText("Vavizovu", "P02BeforeTheLich_01")
	self:PushText("PlayerCharacterYoung", "P02BeforeTheLich_02")
	self:PushText("Vavizovu", "P02BeforeTheLich_03")
	self:PushText("PlayerCharacterYoung", "P02BeforeTheLich_04")
	self:PushText("Vavizovu", "P02BeforeTheLich_05")
	self:PushText("Vavizovu", "P02BeforeTheLich_06")
	self:PushText("PlayerCharacterYoung", "P02BeforeTheLich_07")
	self:PushText("Vavizovu", "P02BeforeTheLich_08")
	self:PushText("Vavizovu", "P02BeforeTheLich_09")
	self:PushText("PlayerCharacterYoung", "P02BeforeTheLich_10")
	self:PushText("Vavizovu", "P02BeforeTheLich_11")
end
