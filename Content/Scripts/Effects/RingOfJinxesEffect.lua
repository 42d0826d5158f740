-- RingOfJinxesEffect: the RingOfJinxes' tangled luck; the foe fizzles 15 in a hundred more, the
-- bearer 5 more.
RingOfJinxesEffect = Effect:New({
	Hidden = true,
	Silent = true,
	Icon = "RingOfJinxesEffect.png",
	Jinx = 15,
	Fumble = 5,
})

function RingOfJinxesEffect:OnGetFizzleChance(chance)
	return chance + self.Fumble
end

function RingOfJinxesEffect:OnOpponentGetFizzleChance(chance)
	return chance + self.Jinx
end
