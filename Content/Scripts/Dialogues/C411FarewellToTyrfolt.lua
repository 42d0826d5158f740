-- Chapter 4, step 12: two days on, at the Den of Thieves, Vrasuga's Talons bring word of the dead the cabal left in the fens, and Tyrfolt goes home to bury them.
C411FarewellToTyrfolt = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C411FarewellToTyrfolt:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterRight("Tyrfolt")
	self:ShowCharacterRightZoomed("Vrasuga")
	self:HideBlackout()
	self:PushText("Vrasuga", "C411FarewellToTyrfolt_01")
	self:PushText("Tyrfolt", "C411FarewellToTyrfolt_02")
	self:PushText("PlayerCharacter", "C411FarewellToTyrfolt_03")
	self:PushText("Tyrfolt", "C411FarewellToTyrfolt_04")
	self:PushText("Tyrfolt", "C411FarewellToTyrfolt_05")
	self:PushText("PlayerCharacter", "C411FarewellToTyrfolt_06")
	self:PushText("Tyrfolt", "C411FarewellToTyrfolt_07")
	self:PushText("Vrasuga", "C411FarewellToTyrfolt_08")
	self:PushText("Tyrfolt", "C411FarewellToTyrfolt_09")
	self:PushText("PlayerCharacter", "C411FarewellToTyrfolt_10")
	self:PushText("Tyrfolt", "C411FarewellToTyrfolt_11")
	-- Tyrfolt turns back towards his fens.
	self:HideCharacter("Tyrfolt")
	self:PushText("PlayerCharacter", "C411FarewellToTyrfolt_12")
	self:PushText("Vrasuga", "C411FarewellToTyrfolt_13")
end
