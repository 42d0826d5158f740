-- Chapter 7, step 8: at the Eye of the World Vrasuga waits; she means to look and hold the sky, and the hero will not let anyone hold it.
E06VrasugaBattle = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function E06VrasugaBattle:Play()
	self:PlayMusic("VrasugasTheme.ogg", false)
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "E06VrasugaBattle_01")
	self:PushText("PlayerCharacter", "E06VrasugaBattle_02")
	self:PushText("Vrasuga", "E06VrasugaBattle_03")
	self:PushText("PlayerCharacter", "E06VrasugaBattle_04")
	self:PushText("Vrasuga", "E06VrasugaBattle_05")
	self:PushText("Vrasuga", "E06VrasugaBattle_06")
	self:PushText("PlayerCharacter", "E06VrasugaBattle_07")
	self:PushText("Vrasuga", "E06VrasugaBattle_08")
	self:PushText("PlayerCharacter", "E06VrasugaBattle_09")
	self:PushText("Vrasuga", "E06VrasugaBattle_10")
	self:PushText("PlayerCharacter", "E06VrasugaBattle_11")
	self:PushText("Vrasuga", "E06VrasugaBattle_12")
	self:PushText("PlayerCharacter", "E06VrasugaBattle_13")
	self:PushText("Vrasuga", "E06VrasugaBattle_14")
	self:PushText("PlayerCharacter", "E06VrasugaBattle_15")
	self:PushText("Vrasuga", "E06VrasugaBattle_16")
end
