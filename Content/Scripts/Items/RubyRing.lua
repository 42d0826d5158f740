-- The tutorial's valuable, found in the Wastes for the valuables lesson and traded to the
-- Innkeeper for a FlagonOfMead in the trade lesson.
RubyRing = Item:New({
	Description = "RubyRing_DESC",
	Type = "valuable",
	Tier = 2,
	Price = 200,
	Icon = "RubyRing.png",
	GUINode = "RubyRingNode",
})
