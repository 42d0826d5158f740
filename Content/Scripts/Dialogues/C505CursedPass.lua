-- Chapter 5, step 9: at the foot of the cursed pass, the climb the hero came down at fifteen with Aeternus in a dead woman's shawl.
C505CursedPass = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C505CursedPass:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("TyrfoltInverted", "C505CursedPass_01")
	self:PushText("PlayerCharacter", "C505CursedPass_02")
	self:PushText("Vrasuga", "C505CursedPass_03")
	self:PushText("PlayerCharacter", "C505CursedPass_04")
	self:PushText("TyrfoltInverted", "C505CursedPass_05")
	self:PushText("PlayerCharacter", "C505CursedPass_06")
	self:PushText("Vrasuga", "C505CursedPass_07")
	self:PushText("PlayerCharacter", "C505CursedPass_08")
	self:PushText("TyrfoltInverted", "C505CursedPass_09")
	self:PushText("Vrasuga", "C505CursedPass_10")
end
