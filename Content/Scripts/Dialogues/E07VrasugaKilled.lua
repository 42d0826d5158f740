-- Chapter 7, step 9: Vrasuga falls; her last words; the hero looks into the Eye wanting nothing, and the Eye closes.
E07VrasugaKilled = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function E07VrasugaKilled:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "E07VrasugaKilled_01")
	self:PushText("PlayerCharacter", "E07VrasugaKilled_02")
	self:PushText("Vrasuga", "E07VrasugaKilled_03")
	self:PushText("Vrasuga", "E07VrasugaKilled_04")
	self:PushText("PlayerCharacter", "E07VrasugaKilled_05")
	self:PushText("Vrasuga", "E07VrasugaKilled_06")
	self:ShowCharacterDeath("Vrasuga")
	self:HideCharacter("Vrasuga")
	self:ShowBubble("E07VrasugaKilled_BUBBLE_1")
	self:ShowBubble("E07VrasugaKilled_BUBBLE_2")
	self:ShowBubble("E07VrasugaKilled_BUBBLE_3")
	self:PushText("PlayerCharacter", "E07VrasugaKilled_07")
	self:PushText("PlayerCharacter", "E07VrasugaKilled_08")
end
