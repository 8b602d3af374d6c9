#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/session_types.h"

// A player that picks the next swap among the legal ones the game's own move
// search found. The simulator and the soak runs both play with these.
class Bot {
 public:
  virtual ~Bot() = default;
  // The move to play; `moves` is never empty. Ties are broken with `random`,
  // the bot's own stream, so the game's random draws stay the game's.
  virtual const Move& Choose(const std::vector<Move>& moves, std::mt19937_64& random) = 0;
};

// The names --bot takes, the default first.
const std::vector<std::string>& BotNames();
// The bot called `name`; null for a name that is not one of BotNames().
std::unique_ptr<Bot> MakeBot(std::string_view name);

// Picks uniformly among `count` equal candidates.
size_t PickOne(size_t count, std::mt19937_64& random);
