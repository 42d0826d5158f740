-- A passive skill: with it slotted, a weapon may be worn in the accessory slot (the equipment
-- screen asks the program, which asks for this effect).
Ambidexterity = Effect:New({
	Icon = "Ambidexterity.png",
	Silent = true,
})
