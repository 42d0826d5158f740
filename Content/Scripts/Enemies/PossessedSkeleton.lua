LoadGameObject("Skeleton")

-- Placeholder: the real content of this script arrives with the content issues.
PossessedSkeleton = Skeleton:New({
	Tier = 2,
	Fortitude = 14,
	Defense = 2,
	Willpower = 8,
})
