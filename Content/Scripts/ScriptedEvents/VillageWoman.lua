-- A village woman whose child is sick, offered only to a hero who carries a pungent flower: for the flower she gives
-- her late husband's vivacity charm.
VillageWoman = ScriptedEvent:New({
	Text = "SE_VILLAGE_WOMAN_TEXT",
	Outcome = "IT_VivacityCharm",
})

function VillageWoman:IsAvailable()
	return not self:GetChecked() and Inventory:HasItem("PungentFlower")
end

function VillageWoman:OnEnter()
	Game:DestroyItem("PungentFlower")
end
