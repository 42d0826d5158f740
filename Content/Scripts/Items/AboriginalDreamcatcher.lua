-- A dreamcatcher woven by the first people of the land; MerchantMarbanc2 wants it in chapter 6,
-- and the story leaves one in the crypts and ruins then for a hero who has none.
AboriginalDreamcatcher = Item:New({
	Description = "AboriginalDreamcatcher_DESC",
	Type = "valuable",
	Tier = 3,
	Price = 520,
	Icon = "AboriginalDreamcatcher.png",
	GUINode = "AboriginalDreamcatcherNode",
})
