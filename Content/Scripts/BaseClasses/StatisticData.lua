-- Everything StatisticData offers comes from its class.
StatisticData = { }
