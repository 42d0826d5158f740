-- Game runs before every script that draws a number, so seeding here covers them all.
math.randomseed(os.time())

-- c is a percent chance: 0 or less never succeeds and 100 or more always does,
-- since math.random() lies in [0, 1).
function Roll(c)
	return math.random() < c / 100.0
end

function Log(message)
	io.write(message, "\r\n")
end

function Round(value)
	return math.floor(value + 0.5)
end

Game = { }
