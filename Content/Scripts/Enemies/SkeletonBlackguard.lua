LoadGameObject("Skeleton")

-- Placeholder: the real content of this script arrives with the content issues.
SkeletonBlackguard = Skeleton:New({
	Tier = 4,
	Fortitude = 22,
	Defense = 4,
	Willpower = 12,
})
