-- Chapter 0, steps 12 and 13: half-frozen, the young hero reaches the Inn below the pass and trades a ruby ring for Roth's mead; the tutorial ends with the trade.
P04DrownInMead = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function P04DrownInMead:Play()
	self:ShowCharacterLeft("PlayerCharacterYoung")
	self:ShowCharacterRight("Innkeep")
	self:PushText("Innkeep", "P04DrownInMead_01")
	self:PushText("PlayerCharacterYoung", "P04DrownInMead_02")
	self:PushText("Innkeep", "P04DrownInMead_03")
	self:PushText("PlayerCharacterYoung", "P04DrownInMead_04")
	self:PushText("Innkeep", "P04DrownInMead_05")
	self:PushText("PlayerCharacterYoung", "P04DrownInMead_06")
	self:PushText("Innkeep", "P04DrownInMead_07")
	-- The trade lesson runs on the Innkeeper's screen; these lines wait behind it, so the scene
	-- is still standing when the screen closes and the tutorial ends.
	self:ShowMerchant("Innkeeper")
	self:PushText("Innkeep", "P04DrownInMead_08")
	self:PushText("PlayerCharacterYoung", "P04DrownInMead_09")
	self:PushText("Innkeep", "P04DrownInMead_10")
end
