-- The sword of the treasure trove, found when the tutorial's lich falls; the hero must wield it to
-- face the Gryphon, and loses it at the start of chapter 2. Two points of FortitudeDamage and one of
-- DefenseDamage; against evil spirits it bites deeper (AeternusEffect).
Aeternus = Item:New({
	Description = "Aeternus_DESC",
	Type = "weapon",
	Subtype = "sword",
	Tier = 4,
	Price = 0,
	FortitudeDamage = 2,
	DefenseDamage = 1,
	StackMax = 1,
	Destructible = false,
	Icon = "Aeternus.png",
	GUINode = "AeternusNode",
})

function Aeternus:OnEquip()
	Player:PushEffect("AeternusEffect", 1)
end

function Aeternus:OnUnequip()
	Player:RemoveAllEffectStacks("AeternusEffect")
end
