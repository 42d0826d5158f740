-- Chapter 5, step 22, on the road down: two theories of how Volsic died, Tyrfolt's wraiths and Vrasuga's greater foe.
C519TwoTheories = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C519TwoTheories:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("TyrfoltInverted", "C519TwoTheories_01")
	self:PushText("Vrasuga", "C519TwoTheories_02")
	self:PushText("TyrfoltInverted", "C519TwoTheories_03")
	self:PushText("PlayerCharacter", "C519TwoTheories_04")
	self:PushText("TyrfoltInverted", "C519TwoTheories_05")
	self:PushText("Vrasuga", "C519TwoTheories_06")
	self:PushText("PlayerCharacter", "C519TwoTheories_07")
	self:PushText("Vrasuga", "C519TwoTheories_08")
	self:PushText("TyrfoltInverted", "C519TwoTheories_09")
	self:PushText("Vrasuga", "C519TwoTheories_10")
	self:PushText("PlayerCharacter", "C519TwoTheories_11")
	self:PushText("Vrasuga", "C519TwoTheories_12")
end
