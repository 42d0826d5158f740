-- Chapter 0, step 2: Vavizovu, the old healer of the Wastes, finds the lost young hero and takes them into her care.
P01MeetVavizovu = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function P01MeetVavizovu:Play()
	-- Her care keeps the hero on their feet in every fight until she dies with the lich.
	if not Player:HasEffect("VavizovuRestorationEffect") then
		Player:PushEffect("VavizovuRestorationEffect", 1)
	end
	self:ShowCharacterLeft("PlayerCharacterYoung")
	self:ShowCharacterRight("Vavizovu")
	self:PushText("Vavizovu", "P01MeetVavizovu_01")
	self:PushText("PlayerCharacterYoung", "P01MeetVavizovu_02")
	self:PushText("Vavizovu", "P01MeetVavizovu_03")
	self:PushText("PlayerCharacterYoung", "P01MeetVavizovu_04")
	self:PushText("Vavizovu", "P01MeetVavizovu_05")
	self:PushText("Vavizovu", "P01MeetVavizovu_06")
	self:PushText("PlayerCharacterYoung", "P01MeetVavizovu_07")
	self:PushText("Vavizovu", "P01MeetVavizovu_08")
	self:PushText("PlayerCharacterYoung", "P01MeetVavizovu_09")
	self:PushText("Vavizovu", "P01MeetVavizovu_10")
	self:PushUnblockingText("Vavizovu", "P01MeetVavizovu_11")
	self:ShowBubble("P01MeetVavizovu_BUBBLE_1")
	self:PushText("PlayerCharacterYoung", "P01MeetVavizovu_12")
	self:PushText("Vavizovu", "P01MeetVavizovu_13")
end
