#pragma once

// Enumerations of interface classes that event payloads carry. The events only store and pass
// these values, so they need the types, not the enumerators: each is declared opaque with its
// underlying type fixed, and the owning widget completes it with the same underlying type.

// Where the text bubble puts an arrow: none 0, left 1, right 2, above 3, below 4.
enum ARROW : int;

// A character picture slot. Dialogue screen: 0 left, 1 right, 2 left zoomed, 3 right zoomed;
// combat screen: 0 player side, 1 enemy side.
enum ECharacterSlot : int;

// The header of the item popup: 0 found, 1 gain, 2 loss, 3 replacement, 4 header given by the caller.
enum EItemAction : int;
