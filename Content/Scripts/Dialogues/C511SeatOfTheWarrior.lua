-- Chapter 5, step 14: the Seat of the Immortal Warrior stands empty in the snow, and the dead gather round it.
C511SeatOfTheWarrior = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C511SeatOfTheWarrior:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Vrasuga")
	self:PushText("TyrfoltInverted", "C511SeatOfTheWarrior_01")
	self:PushText("Vrasuga", "C511SeatOfTheWarrior_02")
	self:PushText("PlayerCharacter", "C511SeatOfTheWarrior_03")
	self:PushText("Vrasuga", "C511SeatOfTheWarrior_04")
	self:PushText("TyrfoltInverted", "C511SeatOfTheWarrior_05")
	self:PushText("PlayerCharacter", "C511SeatOfTheWarrior_06")
	self:PushText("Vrasuga", "C511SeatOfTheWarrior_07")
	self:PlaySoundEffect("chill1.ogg")
	self:PushText("TyrfoltInverted", "C511SeatOfTheWarrior_08")
	self:PushText("PlayerCharacter", "C511SeatOfTheWarrior_09")
	self:PushText("TyrfoltInverted", "C511SeatOfTheWarrior_10")
	self:PushText("Vrasuga", "C511SeatOfTheWarrior_11")
end
