-- Chapter 4, step 28: on the etched oak Vrasuga reads an old rite for driving out a spirit set to guard a grave, and the four things it needs.
C427ExorcismFind = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C427ExorcismFind:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C427ExorcismFind_01")
	self:PushText("PlayerCharacter", "C427ExorcismFind_02")
	self:PushText("Vrasuga", "C427ExorcismFind_03")
	self:PushText("PlayerCharacter", "C427ExorcismFind_04")
	self:PushText("Vrasuga", "C427ExorcismFind_05")
	self:PushText("Vrasuga", "C427ExorcismFind_06")
	self:PushText("PlayerCharacter", "C427ExorcismFind_07")
	self:PushText("Vrasuga", "C427ExorcismFind_08")
	self:PushText("PlayerCharacter", "C427ExorcismFind_09")
	self:PushText("Vrasuga", "C427ExorcismFind_10")
end
