-- Chapter 5, step 23, on the road down: in the clear light of the heights Vrasuga tests Roth's red stone, and it is glass, a decoy the sphinx kept for thieves.
C520FakeCarbuncle = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C520FakeCarbuncle:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C520FakeCarbuncle_01")
	self:PushText("PlayerCharacter", "C520FakeCarbuncle_02")
	self:PushUnblockingText("Vrasuga", "C520FakeCarbuncle_03")
	self:ShowBubble("C520FakeCarbuncle_BUBBLE_1")
	-- The hero has carried the stone since the High Lake; it is glass, and it is thrown away here.
	self:PushUnblockingText("Vrasuga", "C520FakeCarbuncle_04")
	self:ShowItem("CarbuncleOfTheGoddess", false)
	self:PushText("PlayerCharacter", "C520FakeCarbuncle_05")
	self:PushText("Vrasuga", "C520FakeCarbuncle_06")
	self:PushText("PlayerCharacter", "C520FakeCarbuncle_07")
	self:PushText("Vrasuga", "C520FakeCarbuncle_08")
	self:PushText("PlayerCharacter", "C520FakeCarbuncle_09")
	self:PushText("Vrasuga", "C520FakeCarbuncle_10")
end
