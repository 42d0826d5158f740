-- Chapter 4 opening: the morning after the witch, at the Inn, Tyrfolt smells river mud on Estie's things and the two of them settle on following the Merrow.
C401PlanOfAction = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C401PlanOfAction:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:HideBlackout()
	self:PushText("Tyrfolt", "C401PlanOfAction_01")
	self:PushText("PlayerCharacter", "C401PlanOfAction_02")
	self:PushText("Tyrfolt", "C401PlanOfAction_03")
	self:PushUnblockingText("PlayerCharacter", "C401PlanOfAction_04")
	self:ShowCustomItem("EstiesBelongings", "C401PlanOfAction_ITEM_1", false)
	self:PushText("Tyrfolt", "C401PlanOfAction_05")
	self:PushText("PlayerCharacter", "C401PlanOfAction_06")
	self:PushText("Tyrfolt", "C401PlanOfAction_07")
	self:PushText("PlayerCharacter", "C401PlanOfAction_08")
	self:PushText("Tyrfolt", "C401PlanOfAction_09")
	self:PushText("PlayerCharacter", "C401PlanOfAction_10")
	self:PushText("Tyrfolt", "C401PlanOfAction_11")
end
