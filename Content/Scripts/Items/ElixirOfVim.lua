-- An elixir of vim: it teaches the Fortitude free skill the first time a potion teaches it, and
-- raises that skill a level each time after, up to its highest. Three potions of hardiness make one
-- at the amalgamation device.
ElixirOfVim = Item:New({
	Description = "ElixirOfVim_DESC",
	Type = "misc",
	Subtype = "potion",
	Tier = 2,
	Price = 60,
	StackMax = 3,
	Usable = true,
	Icon = "ElixirOfVim.png",
	GUINode = "ElixirOfVimNode",
	PickUpSound = "pickup_glass.ogg",
	PutDownSound = "putdown_glass.ogg",
	Teaches = "Fortitude",
})

-- The first lesson goes through the game, which shows it; later ones add a level directly. A
-- skill at its highest level takes no more, and the elixir is wasted.
function ElixirOfVim:OnUse()
	local skill = self.Teaches
	if Player:LearnSkillFromItem(skill) then
		return true
	end
	local level = Player:GetPassiveSkillLevel(skill)
	if level < 1 or level >= _G[skill].MaxLevel then
		return false
	end
	Player:AddPassiveSkill(skill, level + 1)
	return true
end
