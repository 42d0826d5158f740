-- Chapter 3, step 16, on the road: Urtana comes to meet the four things, turns the hero into a crow to fly and see Estie, and then keeps the crow.
C316IntoACrow = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C316IntoACrow:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Urtana")
	self:PushText("Urtana", "C316IntoACrow_01")
	self:PushText("TyrfoltInverted", "C316IntoACrow_02")
	self:PushText("Urtana", "C316IntoACrow_03")
	self:PushText("PlayerCharacter", "C316IntoACrow_04")
	-- She takes each of the four in turn; the hair, the wishbone and the urn are shown, not taken
	-- from the pack, as the hero may have sold the last two on the way.
	self:PushUnblockingText("Urtana", "C316IntoACrow_05")
	self:ShowItem("AcolytesHair", false)
	self:PushUnblockingText("Urtana", "C316IntoACrow_06")
	self:ShowItem("GildedWishbone", false)
	self:PushUnblockingText("Urtana", "C316IntoACrow_07")
	self:ShowItem("AncientUrn", false)
	self:PushText("Urtana", "C316IntoACrow_08")
	self:PushText("PlayerCharacter", "C316IntoACrow_09")
	self:PushText("Urtana", "C316IntoACrow_10")
	-- The spell: the hero's place is taken by the crow.
	self:ShowCharacterLeft("PlayerCharacterCrow")
	self:PushText("PlayerCharacterCrow", "C316IntoACrow_11")
	self:PushText("TyrfoltInverted", "C316IntoACrow_12")
	self:PushText("Urtana", "C316IntoACrow_13")
	self:PushText("PlayerCharacterCrow", "C316IntoACrow_14")
	self:Wait()
	self:PushText("Urtana", "C316IntoACrow_15")
	self:PushText("TyrfoltInverted", "C316IntoACrow_16")
	self:PushText("Urtana", "C316IntoACrow_17")
	self:PushText("PlayerCharacterCrow", "C316IntoACrow_18")
	self:HideCharacter("Urtana")
	self:PushText("TyrfoltInverted", "C316IntoACrow_19")
end
