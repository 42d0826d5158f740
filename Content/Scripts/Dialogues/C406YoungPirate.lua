-- Chapter 4, step 5: at the Merrow Inn the young pirate sells what he steals off the river, and among it is a journal lifted from a cabal boatman.
C406YoungPirate = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C406YoungPirate:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Pirate2")
	self:PushText("Pirate2", "C406YoungPirate_01")
	self:PushText("PlayerCharacter", "C406YoungPirate_02")
	self:PushText("Pirate2", "C406YoungPirate_03")
	self:PushText("PlayerCharacter", "C406YoungPirate_04")
	self:PushText("Pirate2", "C406YoungPirate_05")
	self:PushText("PlayerCharacter", "C406YoungPirate_06")
	self:PushText("Pirate2", "C406YoungPirate_07")
	self:PushUnblockingText("Pirate2", "C406YoungPirate_08")
	self:PlaySoundEffect("coins.ogg")
	-- The trade opens over the scene; the line after it keeps the scene standing until it closes.
	self:ShowMerchant("YoungPirate")
	self:PushText("Pirate2", "C406YoungPirate_09")
end
