-- Chapter 1, step 4 (on the road): why Estie goes home now: this is the seventh year, and the Lady's tithe is a child.
C105GoingToHazelhedge = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C105GoingToHazelhedge:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Estie")
	self:PushText("PlayerCharacter", "C105GoingToHazelhedge_01")
	self:PushText("Estie", "C105GoingToHazelhedge_02")
	self:PushText("PlayerCharacter", "C105GoingToHazelhedge_03")
	self:PushText("Estie", "C105GoingToHazelhedge_04")
	self:PushText("PlayerCharacter", "C105GoingToHazelhedge_05")
	self:PushText("Estie", "C105GoingToHazelhedge_06")
	self:PushText("PlayerCharacter", "C105GoingToHazelhedge_07")
	self:PushText("Estie", "C105GoingToHazelhedge_08")
	self:PushText("PlayerCharacter", "C105GoingToHazelhedge_09")
	self:PushText("Estie", "C105GoingToHazelhedge_10")
end
