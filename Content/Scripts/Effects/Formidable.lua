-- A formidable foe stands until two of its pools are broken (the program's rule); FormidableLock,
-- laid by ExploitWeakness, suspends it. Given to elites and bosses through their passive skills.
Formidable = Effect:New({
	Hidden = true,
	Icon = "Formidable.png",
})
