-- The healer's hut: every exhaustion and drain tended, and a poultice that gives back 5 Fortitude at the start of
-- the next fight, for five coins a world tier (as much as the hero has).
HealersHut = Place:New({
	GUINode = "HealersHutNode",
	Icon = "HealersHut.png",
	SoundEffect = "Heal.ogg",
})

function HealersHut:OnEnter()
	self:Charge(5 * Player:GetLocationsTier())
	self:Rest()
	Player:AddEffect("Healing")
end
