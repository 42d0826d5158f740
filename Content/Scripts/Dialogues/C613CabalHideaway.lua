-- Chapter 6, step 17: at the cabal's hideaway a grey cultist keeps the way and calls up a dark thing to stop the hero.
C613CabalHideaway = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C613CabalHideaway:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Cultist")
	self:PushText("Cultist", "C613CabalHideaway_01")
	self:PushText("PlayerCharacter", "C613CabalHideaway_02")
	self:PushText("Cultist", "C613CabalHideaway_03")
	self:PushText("PlayerCharacter", "C613CabalHideaway_04")
	self:PushText("Cultist", "C613CabalHideaway_05")
	self:ShowBubble("C613CabalHideaway_BUBBLE_1")
	self:PushText("PlayerCharacter", "C613CabalHideaway_06")
end
