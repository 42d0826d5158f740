-- Everything Inventory offers comes from its class.
Inventory = { }
