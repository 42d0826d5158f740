-- Chapter 4, step 22: on the road Vrasuga praises the hero's blade work, and lets slip that she had a teacher once.
C421YouFightWell = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C421YouFightWell:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C421YouFightWell_01")
	self:PushText("PlayerCharacter", "C421YouFightWell_02")
	self:PushText("Vrasuga", "C421YouFightWell_03")
	self:PushText("PlayerCharacter", "C421YouFightWell_04")
	self:PushText("Vrasuga", "C421YouFightWell_05")
	self:PushText("PlayerCharacter", "C421YouFightWell_06")
	self:PushText("Vrasuga", "C421YouFightWell_07")
	self:PushText("PlayerCharacter", "C421YouFightWell_08")
	self:PushText("Vrasuga", "C421YouFightWell_09")
	self:PushText("Vrasuga", "C421YouFightWell_10")
end
