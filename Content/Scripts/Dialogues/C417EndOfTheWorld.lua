-- Chapter 4, step 18: on the road to the vault Vrasuga tells what lies at the end of the world: ice, and under the ice a light.
C417EndOfTheWorld = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C417EndOfTheWorld:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C417EndOfTheWorld_01")
	self:PushText("PlayerCharacter", "C417EndOfTheWorld_02")
	self:PushText("Vrasuga", "C417EndOfTheWorld_03")
	self:PushText("PlayerCharacter", "C417EndOfTheWorld_04")
	self:PushText("Vrasuga", "C417EndOfTheWorld_05")
	self:PushText("PlayerCharacter", "C417EndOfTheWorld_06")
	self:PushText("Vrasuga", "C417EndOfTheWorld_07")
	self:PushText("PlayerCharacter", "C417EndOfTheWorld_08")
	self:PushText("Vrasuga", "C417EndOfTheWorld_09")
	self:PushText("PlayerCharacter", "C417EndOfTheWorld_10")
	self:PushText("Vrasuga", "C417EndOfTheWorld_11")
end
