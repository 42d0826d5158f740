-- The device of chapter 6, assembled to wake old memories. A story item: tier 0, never drawn, never
-- destroyed.
MemoryDevice = Item:New({
	Description = "MemoryDevice_DESC",
	Type = "misc",
	Tier = 0,
	Price = 0,
	StackMax = 1,
	Destructible = false,
	Icon = "MemoryDevice.png",
	GUINode = "MemoryDeviceNode",
})
