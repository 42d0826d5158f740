-- A mindless foe (skeletons, constructs) has no Willpower to break: its empty Willpower pool counts
-- as the first of the two broken pools the program's rule then asks for.
NoWillpowerEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "NoWillpowerEffect.png",
})
