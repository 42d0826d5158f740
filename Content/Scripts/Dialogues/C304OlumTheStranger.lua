-- Chapter 3, step 3, a stranger on the road: Olum the scholar reads the creation-myth scroll aloud and buys it.
C304OlumTheStranger = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C304OlumTheStranger:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("StrangerOlum")
	self:PushText("StrangerOlum", "C304OlumTheStranger_01")
	self:PushText("TyrfoltInverted", "C304OlumTheStranger_02")
	self:PushText("PlayerCharacter", "C304OlumTheStranger_03")
	self:PushText("StrangerOlum", "C304OlumTheStranger_04")
	-- He gives his name: the stranger becomes Olum.
	self:ShowCharacterRight("Olum")
	self:PushText("Olum", "C304OlumTheStranger_05")
	self:PushText("Olum", "C304OlumTheStranger_06")
	self:PushText("Olum", "C304OlumTheStranger_07")
	self:PushText("TyrfoltInverted", "C304OlumTheStranger_08")
	self:PushText("Olum", "C304OlumTheStranger_09")
	self:PushText("PlayerCharacter", "C304OlumTheStranger_10")
	self:PushText("Olum", "C304OlumTheStranger_11")
	self:PushUnblockingText("PlayerCharacter", "C304OlumTheStranger_12")
	self:ShowQuest("QuestScroll", true)
	self:PushText("Olum", "C304OlumTheStranger_13")
	self:PushText("TyrfoltInverted", "C304OlumTheStranger_14")
	self:PushUnblockingText("Olum", "C304OlumTheStranger_15")
	self:ShowQuest("QuestScrollSell", false)
	-- The trade runs on Olum's screen, which lets the hero go only after a trade; this line waits behind it.
	self:ShowMerchant("MerchantOlum")
	self:PushText("Olum", "C304OlumTheStranger_16")
end
