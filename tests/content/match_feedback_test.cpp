// What a player sees the moment a swap makes a match: the swapped chips swell
// as they land, each destroyed chip bursts in its own colour, and the score
// bubbles carry a dark outline.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "board/slot.h"
#include "chips/chip.h"
#include "platform/particle_system.h"
#include "platform/scene.h"
#include "platform/text_mesh.h"
#include "session/score_bubble.h"
#include "session/session_assistant.h"
#include "support/game_fixture.h"

namespace {

using MatchFeedback = GameTest;

TEST_F(MatchFeedback, SwellsBurstsInTheChipsColoursAndOutlinesTheScore) {
  Game({Level({"?g ?g ?g ?g ?g",  //
               "?  ?  ?  ?  ?",   //
               "?  ?  ?  ?  ?",   //
               "?  ?  ?  ?  ?",   //
               "?  ?  ?  ?  ?"})});
  ASSERT_TRUE(Start(1));
  const std::vector<SessionAssistant::Move> moves = session()->FindMoves();
  ASSERT_FALSE(moves.empty());
  const SessionAssistant::Move& m = moves.front();
  const Side side = m.toX > m.fromX ? Side::Right : Side::Top;
  const Chip* moved = Slot::GetSlot(m.fromX, m.fromY)->GetChip();
  ASSERT_TRUE(moved);
  const int colour = moved->id;
  ASSERT_TRUE(Drag(m.fromX, m.fromY, side));
  Step(2);
  EXPECT_GT(moved->transform().localScale.x, 1.01f) << "the landed chip swells";

  std::set<int> burstColours;
  bool outlined = false;
  // Half a second: the match itself, before any cascade it may cause.
  for (int frame = 0; frame < 30; ++frame) {
    Step();
    for (ParticleSystem* crumbs : scene().FindObjectsOfType<ParticleSystem>())
      if (crumbs->gameObject()->name == "ChipBurst")
        for (int id = 0; id < 6; ++id)
          if (crumbs->startColorA == Chip::colors[id]) burstColours.insert(id);
    for (ScoreBubble* bubble : scene().FindObjectsOfType<ScoreBubble>()) {
      ASSERT_EQ(bubble->outline.size(), 4u);
      for (const Ref<TextMesh>& edge : bubble->outline) {
        ASSERT_TRUE(edge && bubble->text);
        EXPECT_EQ(edge->text, bubble->text->text);
        EXPECT_LT(edge->color().r + edge->color().g + edge->color().b, 0.6f) << "a dark edge";
        EXPECT_FLOAT_EQ(edge->color().a, bubble->text->color().a) << "fading with the number";
      }
      outlined = true;
    }
  }
  EXPECT_TRUE(burstColours.count(colour)) << "the matched colour bursts";
  EXPECT_EQ(burstColours.size(), 1u) << "in that colour only";
  EXPECT_TRUE(outlined) << "a score bubble showed";
}

}  // namespace
