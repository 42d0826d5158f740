-- FailureTalismanEffect: the FailureTalisman's jinx; the foe fizzles 10 more in a hundred, the bearer 5 more.
FailureTalismanEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "FailureTalismanEffect.png",
})

function FailureTalismanEffect:OnGetFizzleChance(chance)
	return chance + 5
end

function FailureTalismanEffect:OnOpponentGetFizzleChance(chance)
	return chance + 10
end
