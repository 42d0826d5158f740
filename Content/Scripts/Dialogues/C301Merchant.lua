-- Chapter 3, step 0, leaving a merchant's screen: the merchant, pleased with the sale, tells of the hilltop village that pays tribute to a witch.
C301Merchant = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C301Merchant:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Merchant")
	self:PushText("Merchant", "C301Merchant_01")
	self:PushText("PlayerCharacter", "C301Merchant_02")
	self:PushText("Merchant", "C301Merchant_03")
	self:PushText("PlayerCharacter", "C301Merchant_04")
	self:PushText("Merchant", "C301Merchant_05")
	self:PushText("PlayerCharacter", "C301Merchant_06")
	self:PushText("Merchant", "C301Merchant_07")
	self:PushUnblockingText("PlayerCharacter", "C301Merchant_08")
	self:ShowQuest("QuestValuables", true)
	self:PushText("Merchant", "C301Merchant_09")
end
