-- Chapter 4, step 23: in the Vault of Tithes the sphinx trades one answer each for a tithe of oneself; Vrasuga pays in a whisper, the hero pays with the caged crow.
C422TheVaultOfTithes = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C422TheVaultOfTithes:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("SphinxOfTithes")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_01")
	self:PushText("VrasugaInverted", "C422TheVaultOfTithes_02")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_03")
	self:PushText("PlayerCharacter", "C422TheVaultOfTithes_04")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_05")
	self:PushUnblockingText("VrasugaInverted", "C422TheVaultOfTithes_06")
	self:ShowBubble("C422TheVaultOfTithes_BUBBLE_1")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_07")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_08")
	self:PushText("VrasugaInverted", "C422TheVaultOfTithes_09")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_10")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_11")
	self:PushText("PlayerCharacter", "C422TheVaultOfTithes_12")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_13")
	self:PushText("PlayerCharacter", "C422TheVaultOfTithes_14")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_15")
	self:PushUnblockingText("PlayerCharacter", "C422TheVaultOfTithes_16")
	-- The hero's tithe: the part of the hero the witch kept caged.
	self:ShowItem("BewitchedCrow", false)
	self:PlaySoundEffect("generic_woosh.ogg")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_17")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_18")
	self:PushText("PlayerCharacter", "C422TheVaultOfTithes_19")
	self:PushText("SphinxOfTithes", "C422TheVaultOfTithes_20")
	self:PushText("VrasugaInverted", "C422TheVaultOfTithes_21")
end
