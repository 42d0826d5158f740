-- Chapter 5 opening: Tyrfolt is back from the fens; a silent dinner in a town with no name, until the captain of the fey hunt comes to the door.
C501Dinner = Dialogue:New({
	TimeTrigger = 0,
	VisitedLocationsTrigger = 5,
})

function C501Dinner:Play()
	self:ShowCharacterLeft("PlayerCharacter")
	self:ShowCharacterLeftZoomed("TyrfoltInverted")
	self:ShowCharacterRight("Vrasuga")
	self:HideBlackout()
	self:PushText("TyrfoltInverted", "C501Dinner_01")
	self:PushText("PlayerCharacter", "C501Dinner_02")
	self:PushText("Vrasuga", "C501Dinner_03")
	self:PushText("TyrfoltInverted", "C501Dinner_04")
	self:PushText("Vrasuga", "C501Dinner_05")
	self:PushText("PlayerCharacter", "C501Dinner_06")
	self:PushText("Vrasuga", "C501Dinner_07")
	self:PushText("PlayerCharacter", "C501Dinner_08")
	self:PushText("TyrfoltInverted", "C501Dinner_09")
	self:PushText("PlayerCharacter", "C501Dinner_10")
	self:PushText("TyrfoltInverted", "C501Dinner_11")
	self:PushText("Vrasuga", "C501Dinner_12")
	self:PushText("PlayerCharacter", "C501Dinner_13")
	self:PushText("Vrasuga", "C501Dinner_14")
	-- The door opens on the hunt: Vrasuga moves to the hero's side, the captain takes the floor.
	self:PlaySoundEffect("door3.ogg")
	self:ShowBubble("C501Dinner_BUBBLE_1")
	self:HideCharacter("TyrfoltInverted")
	self:ShowCharacterLeftZoomed("VrasugaInverted")
	self:ShowCharacterRight("FeyCaptain")
	self:PushText("FeyCaptain", "C501Dinner_15")
	self:PushText("PlayerCharacter", "C501Dinner_16")
	self:PushText("FeyCaptain", "C501Dinner_17")
	self:PushText("VrasugaInverted", "C501Dinner_18")
	self:PushText("FeyCaptain", "C501Dinner_19")
	self:HideCharacter("FeyCaptain")
	self:PushText("PlayerCharacter", "C501Dinner_20")
end
