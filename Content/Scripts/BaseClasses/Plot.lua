-- Everything Plot offers comes from its class.
Plot = { }
