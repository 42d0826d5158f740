-- Chapter 4, step 27: back at the Inn, Roth gives up the red stone he stole from the Vault of Tithes when he rode with Vrasuga's Talons; only the Lady's priest can wake it.
C426TheHiddenCarbuncle = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C426TheHiddenCarbuncle:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("Innkeep")
	self:PushText("Innkeep", "C426TheHiddenCarbuncle_01")
	self:PushText("VrasugaInverted", "C426TheHiddenCarbuncle_02")
	self:PushText("Innkeep", "C426TheHiddenCarbuncle_03")
	self:PushText("PlayerCharacter", "C426TheHiddenCarbuncle_04")
	-- Roth says nothing for a long moment.
	self:Wait()
	self:PushText("Innkeep", "C426TheHiddenCarbuncle_05")
	self:PushText("VrasugaInverted", "C426TheHiddenCarbuncle_06")
	self:PushText("Innkeep", "C426TheHiddenCarbuncle_07")
	self:PushText("Innkeep", "C426TheHiddenCarbuncle_08")
	self:PushText("PlayerCharacter", "C426TheHiddenCarbuncle_09")
	self:PushUnblockingText("Innkeep", "C426TheHiddenCarbuncle_10")
	self:ShowItem("CarbuncleOfTheGoddess", true)
	self:PushText("VrasugaInverted", "C426TheHiddenCarbuncle_11")
	self:PushText("Innkeep", "C426TheHiddenCarbuncle_12")
	self:PushText("PlayerCharacter", "C426TheHiddenCarbuncle_13")
	self:PushText("Innkeep", "C426TheHiddenCarbuncle_14")
	self:PushText("PlayerCharacter", "C426TheHiddenCarbuncle_15")
	self:PushText("VrasugaInverted", "C426TheHiddenCarbuncle_16")
	self:PushText("Innkeep", "C426TheHiddenCarbuncle_17")
	self:PushText("VrasugaInverted", "C426TheHiddenCarbuncle_18")
	self:PushText("PlayerCharacter", "C426TheHiddenCarbuncle_19")
	self:PushText("Innkeep", "C426TheHiddenCarbuncle_20")
end
