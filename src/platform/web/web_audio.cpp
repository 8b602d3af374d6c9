/*
 * Passes audio commands on to the page's SugarWeb.audio, naming clips by small integer ids. Apply
 * takes the commands in order, and ClipId uploads a clip's samples when it first meets the clip,
 * so later plays send only the id. PauseAll acts on the page's sound directly, outside the command
 * list.
 */
#include "platform/web/web_audio.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>

#include <algorithm>

// clang-format off
EM_JS(void, sugar_audio_clip, (int id, const float* samples, int count, int rate), {
  SugarWeb.audio.clip(id, samples, count, rate);
});
EM_JS(void, sugar_audio_play, (int source, int clip, int loop, float volume), {
  SugarWeb.audio.play(source, clip, loop, volume);
});
EM_JS(void, sugar_audio_one_shot, (int source, int clip, float volume), {
  SugarWeb.audio.oneShot(source, clip, volume);
});
EM_JS(void, sugar_audio_stop, (int source), { SugarWeb.audio.stop(source); });
EM_JS(void, sugar_audio_pause, (int source), { SugarWeb.audio.pause(source); });
EM_JS(void, sugar_audio_resume, (int source), { SugarWeb.audio.resume(source); });
EM_JS(void, sugar_audio_volume, (int source, float volume), {
  SugarWeb.audio.volume(source, volume);
});
EM_JS(void, sugar_audio_hide, (int hidden), { SugarWeb.audio.hide(hidden); });
// clang-format on

int WebAudio::ClipId(const std::shared_ptr<const AudioClip>& clip) {
  // A missing or empty clip gets -1, which both callers check before playing, and takes up no id.
  if (!clip || clip->samples.empty()) return -1;
  if (auto it = clipIds_.find(clip.get()); it != clipIds_.end()) return it->second;
  // The id is the clip's index in clips_, counting 0, 1, 2; nothing is removed from the vector, so
  // no id is given out twice.
  const int id = static_cast<int>(clips_.size());
  // The map is keyed by address. Holding the clip keeps that address from being reused by a new
  // clip, which would then be found under the old id.
  clips_.push_back(clip);
  clipIds_.emplace(clip.get(), id);
  sugar_audio_clip(id, clip->samples.data(), static_cast<int>(clip->samples.size()),
                   clip->sampleRate);
  return id;
}

void WebAudio::Apply(const std::vector<AudioCommand>& commands) {
  for (const AudioCommand& c : commands) {
    const float volume = std::clamp(c.volume, 0.f, 1.f);
    switch (c.kind) {
      case AudioCommand::Kind::Play:
        // Play with nothing to play stops the source, so its previous sound does not run on. A
        // one-shot without a clip is simply skipped and leaves the source's voice alone.
        if (const int clip = ClipId(c.clip); clip >= 0)
          sugar_audio_play(c.source, clip, c.loop ? 1 : 0, volume);
        else
          sugar_audio_stop(c.source);
        break;
      case AudioCommand::Kind::OneShot:
        if (const int clip = ClipId(c.clip); clip >= 0)
          sugar_audio_one_shot(c.source, clip, volume);
        break;
      case AudioCommand::Kind::Stop:
        sugar_audio_stop(c.source);
        break;
      case AudioCommand::Kind::Pause:
        sugar_audio_pause(c.source);
        break;
      case AudioCommand::Kind::Resume:
        sugar_audio_resume(c.source);
        break;
      case AudioCommand::Kind::Volume:
        sugar_audio_volume(c.source, volume);
        break;
    }
  }
}

void WebAudio::PauseAll(bool paused) {
  sugar_audio_hide(paused ? 1 : 0);
}
