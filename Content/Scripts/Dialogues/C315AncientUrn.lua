-- Chapter 3, step 15, in the prehistoric crypt: the sealed urn of ashes, taken with an apology to the dead.
C315AncientUrn = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C315AncientUrn:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:PushText("Tyrfolt", "C315AncientUrn_01")
	self:PushText("PlayerCharacter", "C315AncientUrn_02")
	self:PushText("Tyrfolt", "C315AncientUrn_03")
	self:PushText("Tyrfolt", "C315AncientUrn_04")
	self:PushText("PlayerCharacter", "C315AncientUrn_05")
	self:PushText("Tyrfolt", "C315AncientUrn_06")
	self:PushText("PlayerCharacter", "C315AncientUrn_07")
	self:PushText("Tyrfolt", "C315AncientUrn_08")
end
