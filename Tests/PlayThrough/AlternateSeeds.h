#pragma once

// The alternate road's seeds: the first three on which the hero beats the Lady at 1.9. Which seeds
// they are follows every change to the fights or the bot, so Tools/alternate-seeds.sh finds them,
// says when they have moved and writes this line.
const unsigned int ALTERNATE_SEEDS[] = {46, 59, 64};
