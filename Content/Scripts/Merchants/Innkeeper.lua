-- The innkeeper: the same bill of fare at every visit (mead first, which the tutorial trades for the ruby ring), dear
-- as inns are; buys valuables. From the brawl on Roth pours the hero no cup: the flagon on his board is stoppered
-- for the road and sold as a physic, as its description says, so the board and the story's mead agree.
Innkeeper = MerchantScript:New({
	MerchantName = "Innkeeper",
	GUINode = "InnkeeperNode",
	IconNode = "InnkeeperIconNode",
	ItemType = "valuable",
	MiscSellMultiplier = 1.5,
	-- The mead always heads the board; the rest follow in order behind it.
	Wares = {
		{ 100, "FlagonOfMead" },
		{ 10, "DriedMeat" },
		{ 10, "HealingPotion" },
		{ 10, "MysticalTonic" },
		{ 10, "PotionOfNoEffect" },
	},
})
