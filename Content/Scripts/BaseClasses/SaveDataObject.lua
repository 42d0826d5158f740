-- Root of the script objects that keep their own state in the save tree.
SaveDataObject = {
	Ignore = false,
}

-- Derived scripts read their state back here with the Get...SaveDataValue functions.
function SaveDataObject:OnLoadDataChunk()
end

-- Derived scripts write their state here with the Set...SaveDataValue functions.
function SaveDataObject:OnSaveDataChunk()
end
