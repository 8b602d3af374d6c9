#include "platform/web/web_backend.h"

#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <string>

#include "platform/frame_output.h"
#include "platform/key_value_store.h"
#include "platform/log.h"

// clang-format off
EM_JS(void, sugar_start, (), { SugarWeb.start(); });
EM_JS(int, sugar_fit, (), { return SugarWeb.fit(); });
EM_JS(int, sugar_open_link, (const char* url), { return SugarWeb.openLink(url); });
EM_JS(void, sugar_log, (int level, const char* line), {
  var text = UTF8ToString(line);
  if (level === 2) console.error(text);
  else if (level === 1) console.warn(text);
  else console.log(text);
});
// clang-format on

namespace {

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void* data) {
  static_cast<WebBackend*>(data)->SetHidden(event->hidden != 0);
  return EM_FALSE;
}

const char* OnUnload(int, const void*, void* data) {
  static_cast<WebBackend*>(data)->Unload();
  return nullptr;  // no question to the player
}

}  // namespace

WebBackend::WebBackend(SpritePainter painter) : renderer_(std::move(painter)) {
  sugar_start();
  Log::SetSink([](Log::Level level, std::string_view line) {
    sugar_log(static_cast<int>(level), std::string(line).c_str());
  });
  const int size = sugar_fit();
  pixelWidth_ = size / 65536;
  pixelHeight_ = size % 65536;
  emscripten_set_visibilitychange_callback(this, EM_FALSE, OnVisibility);
  emscripten_set_beforeunload_callback(this, OnUnload);
}

WebBackend::~WebBackend() {
  Log::SetSink({});
}

void WebBackend::Attach(Engine& engine) {
  engine_ = &engine;
  UpdateScreenSize(engine);
}

void WebBackend::UpdateScreenSize(Engine& engine) {
  const int size = sugar_fit();
  const int width = size / 65536, height = size % 65536;
  if (width != pixelWidth_ || height != pixelHeight_) redraw_ = true;
  pixelWidth_ = width;
  pixelHeight_ = height;
  engine.screenWidth = width;
  engine.screenHeight = height;
}

void WebBackend::SetHidden(bool hidden) {
  if (hidden == hidden_) return;
  hidden_ = hidden;
  // A drag cut short by the page going away must not stay held.
  if (hidden) input_.ReleaseAll();
  audio_.PauseAll(hidden);
  if (engine_) engine_->SetPaused(hidden);
  if (!hidden) redraw_ = true;
}

void WebBackend::Unload() {
  // Hidden first, the page then saves as it does on hiding; a page kept for
  // going back comes back through the same path.
  SetHidden(true);
  if (!KeyValueStore::Current().Flush()) Log::Error("the save could not be written");
}

InputSnapshot WebBackend::PollInput() {
  return input_.TakeSnapshot();
}

void WebBackend::Present(FrameOutput& frame) {
  // A board at rest draws the same picture frame after frame.
  if (redraw_ || frame.drawList != shown_) {
    renderer_.Draw(frame.drawList, pixelHeight_);
    shown_.swap(frame.drawList);
    redraw_ = false;
    ++framesDrawn_;
  }
  audio_.Apply(frame.audio);
  for (const std::string& url : frame.linksOpened)
    if (!sugar_open_link(url.c_str())) Log::Warning("could not open the link " + url);
}
