-- Chapter 1, step 5: a stranger on the road is Bascaru the whitesmith, who made Aeternus; he sends the hero to the ruined abbey for it, and names Vrasuga.
C106MeetBascaru = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C106MeetBascaru:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("EstieInverted")
	self:ShowCharacterRight("StrangerBascaru")
	self:PushText("StrangerBascaru", "C106MeetBascaru_01")
	self:PushText("PlayerCharacter", "C106MeetBascaru_02")
	self:PushText("StrangerBascaru", "C106MeetBascaru_03")
	self:PushText("EstieInverted", "C106MeetBascaru_04")
	self:PushText("PlayerCharacter", "C106MeetBascaru_05")
	-- He gives his name: the stranger becomes Bascaru.
	self:ShowCharacterRight("Bascaru")
	self:PushText("Bascaru", "C106MeetBascaru_06")
	self:PushText("PlayerCharacter", "C106MeetBascaru_07")
	self:PushText("Bascaru", "C106MeetBascaru_08")
	self:PushText("EstieInverted", "C106MeetBascaru_09")
	self:PushText("Bascaru", "C106MeetBascaru_10")
	self:PushText("PlayerCharacter", "C106MeetBascaru_11")
	self:PushText("Bascaru", "C106MeetBascaru_12")
	self:PushText("EstieInverted", "C106MeetBascaru_13")
	self:PushUnblockingText("Bascaru", "C106MeetBascaru_14")
	self:ShowQuest("QuestAbbey", false)
	self:PushText("PlayerCharacter", "C106MeetBascaru_15")
end
