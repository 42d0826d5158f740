-- Chapter 4, step 16: at the sanctuary Mother Masha has seen no prisoner; she fears the Grey Cabal at her gates, and she has begun to doubt her Lady.
C415MeetMasha = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C415MeetMasha:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("Masha")
	self:PushText("Masha", "C415MeetMasha_01")
	self:PushText("PlayerCharacter", "C415MeetMasha_02")
	self:PushText("Masha", "C415MeetMasha_03")
	self:PushText("VrasugaInverted", "C415MeetMasha_04")
	self:PushText("Masha", "C415MeetMasha_05")
	self:PushText("PlayerCharacter", "C415MeetMasha_06")
	self:PushText("Masha", "C415MeetMasha_07")
	self:PushText("Masha", "C415MeetMasha_08")
	self:PushText("VrasugaInverted", "C415MeetMasha_09")
	self:PushText("Masha", "C415MeetMasha_10")
	self:PushText("PlayerCharacter", "C415MeetMasha_11")
	self:PushText("Masha", "C415MeetMasha_12")
	self:PushText("PlayerCharacter", "C415MeetMasha_13")
	self:PushText("Masha", "C415MeetMasha_14")
end
