#include "sim/bots.h"

#include "sim/lookahead_bot.h"

namespace {

// Any legal move, as a player who does not look.
class RandomBot : public Bot {
 public:
  const Move& Choose(const std::vector<Move>& moves, std::mt19937_64& random) override {
    return moves[PickOne(moves.size(), random)];
  }
};

// The move of the largest immediate potential, as the move search rates it: the
// longest line or the power-up it would make, one of the best when several tie.
class GreedyBot : public Bot {
 public:
  const Move& Choose(const std::vector<Move>& moves, std::mt19937_64& random) override {
    int best = moves.front().potencial;
    for (const Move& move : moves) best = std::max(best, move.potencial);
    std::vector<const Move*> top;
    for (const Move& move : moves)
      if (move.potencial == best) top.push_back(&move);
    return *top[PickOne(top.size(), random)];
  }
};

}  // namespace

const std::vector<std::string>& BotNames() {
  static const std::vector<std::string> names{"greedy", "random", "lookahead"};
  return names;
}

std::unique_ptr<Bot> MakeBot(std::string_view name) {
  if (name == "greedy") return std::make_unique<GreedyBot>();
  if (name == "random") return std::make_unique<RandomBot>();
  if (name == "lookahead") return std::make_unique<LookaheadBot>();
  return nullptr;
}

size_t PickOne(size_t count, std::mt19937_64& random) {
  return count <= 1 ? 0 : static_cast<size_t>(random() % count);
}
