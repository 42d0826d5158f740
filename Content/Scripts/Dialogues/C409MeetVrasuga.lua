-- Chapter 4, step 10: a grey-haired stranger on the river road is Vrasuga of Talonpoint, who has heard of the one who fought the Lady, and hunts the Grey Cabal herself.
C409MeetVrasuga = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C409MeetVrasuga:Play()
	self:PlayMusic("VrasugasTheme.ogg", false)
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("StrangerVrasuga")
	self:PushText("StrangerVrasuga", "C409MeetVrasuga_01")
	self:PushText("TyrfoltInverted", "C409MeetVrasuga_02")
	self:PushText("StrangerVrasuga", "C409MeetVrasuga_03")
	self:PushText("PlayerCharacter", "C409MeetVrasuga_04")
	self:PushText("StrangerVrasuga", "C409MeetVrasuga_05")
	self:PushText("PlayerCharacter", "C409MeetVrasuga_06")
	-- She gives her name: the stranger becomes Vrasuga.
	self:ShowCharacterRight("Vrasuga")
	self:PushText("Vrasuga", "C409MeetVrasuga_07")
	self:PushText("PlayerCharacter", "C409MeetVrasuga_08")
	self:PushText("Vrasuga", "C409MeetVrasuga_09")
	self:PushText("TyrfoltInverted", "C409MeetVrasuga_10")
	self:PushText("Vrasuga", "C409MeetVrasuga_11")
	self:PushText("PlayerCharacter", "C409MeetVrasuga_12")
	self:PushText("Vrasuga", "C409MeetVrasuga_13")
	self:PushText("PlayerCharacter", "C409MeetVrasuga_14")
	self:PushText("Vrasuga", "C409MeetVrasuga_15")
	self:PushText("TyrfoltInverted", "C409MeetVrasuga_16")
	self:PushText("Vrasuga", "C409MeetVrasuga_17")
end
