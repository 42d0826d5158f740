-- The Formidable rule from an item or a draught: the bearer stands until two pools are broken, and
-- no lock undoes it.
FormidableEffect = Effect:New({
	Hidden = true,
	Icon = "FormidableEffect.png",
})
