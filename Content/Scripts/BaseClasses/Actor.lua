-- Stat defaults of every combatant; the player and the enemies override them.
Actor = {
	Fortitude = 0,
	Defense = 0,
	Willpower = 0,
	FortitudeDamage = 0,
	DefenseDamage = 0,
	WillpowerDamage = 0,
	FizzleChance = 0,
}

function Actor:IsPlayer()
	return false
end

function Actor:AddEffect(name)
	self:PushEffect(name, 1)
	return self:GetEffect(name)
end

function Actor:AddEffectWithLevel(name, level)
	self:PushEffect(name, level)
	return self:GetEffect(name)
end

-- HasEffect is asked first because it knows the lock rules that the raw list does not.
-- When several entries carry the name, the last one met wins.
function Actor:GetEffect(name)
	if not self:HasEffect(name) then
		return nil
	end
	local found = nil
	for _, effect in pairs(self.Effects) do
		if effect.Name == name then
			found = effect
		end
	end
	return found
end

-- Only the two fighters have opponents; templates and other tables have none.
function Actor:GetOpponent()
	if self == Player then
		return CurrentEnemy
	elseif self == CurrentEnemy then
		return Player
	end
	return nil
end

function Actor:TakeExtraTurn()
	if self == Player then
		Encounter:PlayerTakesExtraTurn()
	elseif self == CurrentEnemy then
		Encounter:EnemyTakesExtraTurn()
	end
end
