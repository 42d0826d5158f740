-- Plate armour covered in prayers scratched by its old owner: rank 2, four points of Defense.
InscribedPlate = Item:New({
	Description = "InscribedPlate_DESC",
	Type = "garb",
	Subtype = "armor",
	Tier = 2,
	Price = 200,
	Rank = 2,
	Defense = 4,
	StackMax = 1,
	Icon = "InscribedPlate.png",
	GUINode = "InscribedPlateNode",
	PickUpSound = "pickup_armor.ogg",
	PutDownSound = "putdown_armor.ogg",
})
