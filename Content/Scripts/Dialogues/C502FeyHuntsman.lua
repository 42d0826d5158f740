-- Chapter 5, step 1: the first of the five fey huntsmen finds the hero on the town's roads.
C502FeyHuntsman = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C502FeyHuntsman:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("FeyHuntsmanCharacter")
	self:PushText("FeyHuntsmanCharacter", "C502FeyHuntsman_01")
	self:PushText("PlayerCharacter", "C502FeyHuntsman_02")
	self:PushText("FeyHuntsmanCharacter", "C502FeyHuntsman_03")
	self:PushText("PlayerCharacter", "C502FeyHuntsman_04")
	self:PushText("FeyHuntsmanCharacter", "C502FeyHuntsman_05")
	self:PushText("PlayerCharacter", "C502FeyHuntsman_06")
	self:PushText("FeyHuntsmanCharacter", "C502FeyHuntsman_07")
	self:PushText("PlayerCharacter", "C502FeyHuntsman_08")
end
