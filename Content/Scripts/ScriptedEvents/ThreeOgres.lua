-- Three ogres quarrel over a cauldron and the smallest comes for the hero: a cave ogre on ring 1, an ogre mankiller
-- on ring 2, a hillstrider ogre in the mountains.
ThreeOgres = ScriptedEvent:New({
	Text = "SE_THREE_OGRES_TEXT",
	Outcome = "EN_CaveOgre",
})

local OgreByRing = { [1] = "EN_CaveOgre", [2] = "EN_OgreMankiller", [4] = "EN_HillstriderOgre" }

function ThreeOgres:OnEnter()
	self.Outcome = OgreByRing[Player:GetCurrentRing()] or "EN_CaveOgre"
end
