-- Chapter 1 opening: eight years on, Roth refuses the hero one more mead at the Inn, and a drunk picks a fight.
C101Brawl = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C101Brawl:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Innkeep")
	-- The first thing seen as the chapter's blackout lifts is the hero asking for more.
	self:PushUnblockingText("PlayerCharacter", "OneMoreMead")
	self:HideBlackout()
	self:PushText("Innkeep", "C101Brawl_01")
	self:PushText("PlayerCharacter", "C101Brawl_02")
	self:PushText("Innkeep", "C101Brawl_03")
	self:ShowCharacterRightZoomed("TavernPatron")
	self:PushText("TavernPatron", "C101Brawl_04")
	self:PushText("PlayerCharacter", "C101Brawl_05")
	self:PushText("TavernPatron", "C101Brawl_06")
	self:PushText("PlayerCharacter", "C101Brawl_07")
	self:PushText("Innkeep", "C101Brawl_08")
	self:PushText("TavernPatron", "C101Brawl_09")
end
