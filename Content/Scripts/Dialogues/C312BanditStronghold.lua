-- Chapter 3, step 12, inside the stronghold: the brigands' chief, a deserter of the Lady's guard, who learnt taking from her.
C312BanditStronghold = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C312BanditStronghold:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("BanditLeader")
	self:PushText("BanditLeader", "C312BanditStronghold_01")
	self:PushText("PlayerCharacter", "C312BanditStronghold_02")
	self:PushText("BanditLeader", "C312BanditStronghold_03")
	self:PushText("PlayerCharacter", "C312BanditStronghold_04")
	self:PushText("BanditLeader", "C312BanditStronghold_05")
	self:PushText("PlayerCharacter", "C312BanditStronghold_06")
	self:PushText("BanditLeader", "C312BanditStronghold_07")
	self:PushText("PlayerCharacter", "C312BanditStronghold_08")
end
