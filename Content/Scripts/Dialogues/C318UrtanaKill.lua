-- Chapter 3, step 17, Urtana beaten: dying, the witch tells what the crow saw, Estie alive and a prisoner of grey robes on the river, and gives up the crow and Estie's things.
C318UrtanaKill = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C318UrtanaKill:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Urtana")
	self:PushText("Urtana", "C318UrtanaKill_01")
	self:PushText("PlayerCharacter", "C318UrtanaKill_02")
	self:PushText("Urtana", "C318UrtanaKill_03")
	self:PushText("Urtana", "C318UrtanaKill_04")
	self:PushText("TyrfoltInverted", "C318UrtanaKill_05")
	self:PushText("PlayerCharacter", "C318UrtanaKill_06")
	self:PushUnblockingText("Urtana", "C318UrtanaKill_07")
	self:ShowItem("BewitchedCrow", true)
	self:PushUnblockingText("Urtana", "C318UrtanaKill_08")
	self:ShowItem("EstiesBelongings", true)
	self:PushText("PlayerCharacter", "C318UrtanaKill_09")
	self:PushText("Urtana", "C318UrtanaKill_10")
	self:PushText("Urtana", "C318UrtanaKill_11")
	self:HideCharacter("Urtana")
	self:PushText("TyrfoltInverted", "C318UrtanaKill_12")
	self:PushText("PlayerCharacter", "C318UrtanaKill_13")
end
