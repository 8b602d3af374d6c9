/*
 * Puts a level's description together from two switches, one for the goal and one for the limit,
 * and writes it to the label on enabling. A level chosen while the text is on screen does not
 * change it until the object is enabled again.
 */
#include "hud/target_description_display.h"

#include "core/level_profile.h"
#include "hud/format_text.h"

namespace {
std::string GoalSentence(const LevelProfile& level) {
  switch (level.target) {
    case FieldTarget::None:
      // Without a special goal, the first star's score is the one to reach.
      return FormatText("You need to reach {0} points.", {std::to_string(level.firstStarScore)});
    case FieldTarget::Jelly:
      return FormatText("You need to destroy {0} jellies in this level.", {"all"});
    case FieldTarget::Block:
      return FormatText("You need to destroy {0} chocolate blocks in this level.", {"all"});
    case FieldTarget::Color:
      return "You need to destroy a certain number of chips of a certain color.";
    case FieldTarget::SugarDrop:
      return "You need to drop all arcon chips.";
  }
  return "";
}

std::string LimitSentence(const LevelProfile& level) {
  switch (level.limitation) {
    case Limitation::Moves:
      return FormatText("You have only {0} moves to accomplish this.",
                        {std::to_string(level.moveCount)});
    case Limitation::Time:
      // A duration of 90 reads 01:30.
      return FormatText("You have only {0} of time to accomplish this.",
                        {MinutesAndSeconds(static_cast<float>(level.duration))});
  }
  return "";
}
}  // namespace

std::string TargetDescriptionDisplay::Describe(const LevelProfile& level) {
  // The space is added even if one of the sentences is empty.
  return GoalSentence(level) + " " + LimitSentence(level);
}

void TargetDescriptionDisplay::OnEnable() {
  if (UIText* label = text.get())
    label->text = LevelProfile::main ? Describe(*LevelProfile::main) : "";
}
