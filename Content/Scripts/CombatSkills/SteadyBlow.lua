-- Placeholder: the real content of this script arrives with the content issues.
SteadyBlow = CombatSkill:New({ })
