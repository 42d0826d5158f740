Item = {
	Description = "ITEM_DESCRIPTION_STUB",
	Price = 0,
	Cursed = false,
	Rank = 0,
	Type = "undefined",
	Subtype = "undefined",
	Fortitude = 0,
	Defense = 0,
	Willpower = 0,
	FortitudeDamage = 0,
	DefenseDamage = 0,
	WillpowerDamage = 0,
	FizzleChance = 0,
	StackMax = 2,
	OverrideCheapestItem = false,
	Tier = 1,
	Icon = "DefaultItemIcon",
	PickUpSound = "pickup_generic.ogg",
	PutDownSound = "putdown_generic.ogg",
	PairedItem = "",
	Restorative = false,
	Usable = false,
	Destructible = true,
}

-- An item with a power names it, and these two give and take it as the item is worn: WornEffect,
-- an effect the hero bears while the item is worn (one stack, at the level the hero may already bear
-- it, so a worn copy of a passive skill never lowers the skill), and WornSkill, a combat skill the
-- hero may slot while the item is worn. An item with more to do writes its own.
function Item:OnEquip()
	if self.WornEffect then
		Player:PushEffect(self.WornEffect, math.max(1, Player:GetEffectLevel(self.WornEffect)))
	end
	if self.WornSkill then
		Player:AddSkillFromItem(self.WornSkill)
	end
end

function Item:OnUnequip()
	if self.WornEffect then
		Player:RemoveEffect(self.WornEffect)
	end
	if self.WornSkill then
		Player:RemoveSkillFromItem(self.WornSkill)
	end
end

function Item:OnUse()
	return true
end
