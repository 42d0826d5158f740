-- Chapter 5, step 26, at the Inn: Roth takes the news of the glass stone, and has worse: grey robes marching up the high road to the sanctuary.
C523GloomAroundHighRoad = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C523GloomAroundHighRoad:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("Innkeep")
	self:PushText("Innkeep", "C523GloomAroundHighRoad_01")
	self:PushText("PlayerCharacter", "C523GloomAroundHighRoad_02")
	self:PushText("Innkeep", "C523GloomAroundHighRoad_03")
	self:PushText("VrasugaInverted", "C523GloomAroundHighRoad_04")
	self:PushText("Innkeep", "C523GloomAroundHighRoad_05")
	self:PushText("Innkeep", "C523GloomAroundHighRoad_06")
	self:PushText("PlayerCharacter", "C523GloomAroundHighRoad_07")
	self:PushText("Innkeep", "C523GloomAroundHighRoad_08")
	self:PushText("VrasugaInverted", "C523GloomAroundHighRoad_09")
	self:PushText("PlayerCharacter", "C523GloomAroundHighRoad_10")
	self:PushText("Innkeep", "C523GloomAroundHighRoad_11")
	self:PushText("VrasugaInverted", "C523GloomAroundHighRoad_12")
	self:PushText("Innkeep", "C523GloomAroundHighRoad_13")
end
