#pragma once

class Animation;
class Scene;

// The tools the page boosters show over the board, hidden until used. Each is an object
// with its clip as the default; the picture is its child "Picture", so a tool turned to a
// direction moves along it.
namespace BoosterTools {

// The spoon: swings up, then strikes down at 0.91 s with a spray of sparks.
Animation* Spoon(Scene& scene);
// The finger: taps the chip twice and sparkles while it charms it (2 s and a little more).
Animation* Finger(Scene& scene);
// The hand: pushes from the chip towards its neighbour (down when not turned).
Animation* Hand(Scene& scene);

}  // namespace BoosterTools
