-- Chapter 5, step 27, after the spirit: Vrasuga will not bleed for the Lady's sisters and rides away; the hero and Tyrfolt go to the sanctuary.
C525ChangeOfPlan = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C525ChangeOfPlan:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("TyrfoltInverted", "C525ChangeOfPlan_01")
	self:PushText("PlayerCharacter", "C525ChangeOfPlan_02")
	self:PushText("Vrasuga", "C525ChangeOfPlan_03")
	self:PushText("PlayerCharacter", "C525ChangeOfPlan_04")
	self:PushText("Vrasuga", "C525ChangeOfPlan_05")
	self:PushText("PlayerCharacter", "C525ChangeOfPlan_06")
	self:PushText("Vrasuga", "C525ChangeOfPlan_07")
	self:PushText("TyrfoltInverted", "C525ChangeOfPlan_08")
	self:PushText("Vrasuga", "C525ChangeOfPlan_09")
	self:PushText("PlayerCharacter", "C525ChangeOfPlan_10")
	self:PushText("Vrasuga", "C525ChangeOfPlan_11")
	self:PushText("PlayerCharacter", "C525ChangeOfPlan_12")
	self:PushText("Vrasuga", "C525ChangeOfPlan_13")
	-- Vrasuga rides off: the two who stay face each other.
	self:HideCharacter("Vrasuga")
	self:HideCharacter("TyrfoltInverted")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C525ChangeOfPlan_14")
	self:PushText("PlayerCharacter", "C525ChangeOfPlan_15")
	self:PushText("Tyrfolt", "C525ChangeOfPlan_16")
end
