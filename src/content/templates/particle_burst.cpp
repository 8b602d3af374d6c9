/*
 * Configures one non-looping particle system and adds the effect component that draws it, so a
 * caller supplies just colours, a count and a drawing order. The system is returned for further
 * adjustment.
 */
#include "content/templates/particle_burst.h"

#include "content/templates/board_layers.h"
#include "platform/game_object.h"
#include "platform/particle_system.h"
#include "powerups/particle_effect.h"

ParticleSystem* AddParticleBurst(GameObject& o, Color a, Color b, int count, int sortingOrder) {
  auto* particles = o.AddComponent<ParticleSystem>();
  particles->loop = false;
  particles->duration = 0.3f;  // one burst at the start; the pieces live on after it
  // No steady stream: the pieces come from the single burst at time 0.
  particles->emissionRate = 0;
  particles->bursts = {{0, count}};
  particles->startLifetime = {0.35f, 0.7f};
  particles->startSpeed = {1.2f, 2.6f};
  particles->startSize = {0.08f, 0.18f};
  particles->startRotation = {0, 360};
  particles->startColorA = a;
  particles->startColorB = b;
  particles->shapeRadius = 0.2f;
  particles->gravity = {0, -5};
  // Both keys are white and just the alpha falls from 1 to 0, so pieces fade out without a colour
  // shift.
  particles->colorOverLifetime.keys = {{0, Color::White()}, {1, {1, 1, 1, 0}}};
  particles->endSizeFactor = 0.3f;
  particles->sprite = "particle";
  auto* effect = o.AddComponent<ParticleEffect>();
  effect->sortingOrder = sortingOrder;
  effect->sortingLayer = kEffectLayer;
  return particles;
}
