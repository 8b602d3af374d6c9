// The browser side of the web backend: the canvas, the pictures, text, Web
// Audio and localStorage. The C++ backend calls these through EM_JS; nothing
// here knows the game.
var SugarWeb = {
  canvas: null,
  ctx: null,
  images: [],
  tints: new Map(),
  lines: new Map(),

  // --- the canvas --------------------------------------------------------

  start: function () {
    SugarWeb.canvas = document.getElementById('canvas');
    SugarWeb.ctx = SugarWeb.canvas.getContext('2d', { alpha: false });
    SugarWeb.audio.listen();
  },

  // Sizes the canvas's pixels to its place on the page times the device's
  // pixel ratio; returns width * 65536 + height.
  fit: function () {
    var c = SugarWeb.canvas;
    var ratio = window.devicePixelRatio || 1;
    var w = Math.max(1, Math.round(c.clientWidth * ratio));
    var h = Math.max(1, Math.round(c.clientHeight * ratio));
    if (c.width !== w || c.height !== h) {
      c.width = w;
      c.height = h;
    }
    return w * 65536 + h;
  },

  // Canvas pixels per CSS pixel of the page.
  scaleX: function () {
    var c = SugarWeb.canvas;
    return c.clientWidth > 0 ? c.width / c.clientWidth : 1;
  },
  scaleY: function () {
    var c = SugarWeb.canvas;
    return c.clientHeight > 0 ? c.height / c.clientHeight : 1;
  },

  colour: function (r, g, b, a) {
    return 'rgba(' + Math.round(r * 255) + ',' + Math.round(g * 255) + ',' + Math.round(b * 255) +
        ',' + a + ')';
  },

  beginFrame: function () {
    var ctx = SugarWeb.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.imageSmoothingEnabled = true;
    ctx.imageSmoothingQuality = 'high';
  },

  clear: function (r, g, b) {
    var ctx = SugarWeb.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = SugarWeb.colour(r, g, b, 1);
    ctx.fillRect(0, 0, SugarWeb.canvas.width, SugarWeb.canvas.height);
  },

  // Keeps one painted picture (RGBA8, rows from the top) as a canvas of its own.
  upload: function (id, pixels, width, height) {
    var picture = document.createElement('canvas');
    picture.width = width;
    picture.height = height;
    var data = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, pixels, width * height * 4).slice(),
                             width, height);
    picture.getContext('2d').putImageData(data, 0, 0);
    SugarWeb.images[id] = picture;
  },

  // The picture multiplied by a colour; a few steps per channel keep the copies few.
  tinted: function (id, r, g, b) {
    var step = function (v) { return Math.round(Math.min(1, Math.max(0, v)) * 32); };
    var key = id + ':' + step(r) + ':' + step(g) + ':' + step(b);
    var copy = SugarWeb.tints.get(key);
    if (copy) return copy;
    if (SugarWeb.tints.size > 512) SugarWeb.tints.clear();
    var image = SugarWeb.images[id];
    copy = document.createElement('canvas');
    copy.width = image.width;
    copy.height = image.height;
    var ctx = copy.getContext('2d');
    ctx.drawImage(image, 0, 0);
    ctx.globalCompositeOperation = 'multiply';
    ctx.fillStyle = SugarWeb.colour(step(r) / 32, step(g) / 32, step(b) / 32, 1);
    ctx.fillRect(0, 0, copy.width, copy.height);
    ctx.globalCompositeOperation = 'destination-in';
    ctx.drawImage(image, 0, 0);
    SugarWeb.tints.set(key, copy);
    return copy;
  },

  // A picture (id >= 0) or a filled rectangle (id < 0), w x h, centred on
  // the origin of the transform a..f.
  quad: function (id, a, b, c, d, e, f, w, h, r, g, bl, alpha) {
    var ctx = SugarWeb.ctx;
    ctx.setTransform(a, b, c, d, e, f);
    if (id < 0) {
      ctx.globalAlpha = 1;
      ctx.fillStyle = SugarWeb.colour(r, g, bl, alpha);
      ctx.fillRect(-w / 2, -h / 2, w, h);
      return;
    }
    var image = SugarWeb.images[id];
    if (!image) return;
    if (r < 0.999 || g < 0.999 || bl < 0.999) image = SugarWeb.tinted(id, r, g, bl);
    ctx.globalAlpha = Math.max(0, Math.min(1, alpha));
    ctx.drawImage(image, -w / 2, -h / 2, w, h);
  },

  // One piece of a line: four corners in canvas pixels.
  polygon: function (x0, y0, x1, y1, x2, y2, x3, y3, r, g, b, a) {
    var ctx = SugarWeb.ctx;
    ctx.setTransform(1, 0, 0, 1, 0, 0);
    ctx.globalAlpha = 1;
    ctx.fillStyle = SugarWeb.colour(r, g, b, a);
    ctx.beginPath();
    ctx.moveTo(x0, y0);
    ctx.lineTo(x1, y1);
    ctx.lineTo(x2, y2);
    ctx.lineTo(x3, y3);
    ctx.closePath();
    ctx.fill();
  },

  font: function (lineHeight) {
    // A line of DejaVu Sans is about 1.16 of its font size.
    return Math.max(1, Math.round(lineHeight * 0.86)) + 'px "DejaVu Sans", Verdana, sans-serif';
  },

  // The lines of a text broken at newlines and, above 0, at `wrap` pixels.
  layout: function (text, lineHeight, wrap) {
    var key = lineHeight + '|' + wrap + '|' + text;
    var cached = SugarWeb.lines.get(key);
    if (cached) return cached;
    if (SugarWeb.lines.size > 1024) SugarWeb.lines.clear();
    var ctx = SugarWeb.ctx;
    ctx.font = SugarWeb.font(lineHeight);
    var lines = [];
    text.split('\n').forEach(function (paragraph) {
      if (wrap <= 0) {
        lines.push(paragraph);
        return;
      }
      var line = '';
      paragraph.split(' ').forEach(function (word) {
        var longer = line ? line + ' ' + word : word;
        if (line && ctx.measureText(longer).width > wrap) {
          lines.push(line);
          line = word;
        } else {
          line = longer;
        }
      });
      lines.push(line);
    });
    var widths = lines.map(function (l) { return ctx.measureText(l).width; });
    cached = { lines: lines, widths: widths, width: Math.max.apply(null, widths.concat([0])) };
    SugarWeb.lines.set(key, cached);
    return cached;
  },

  // A block of text placed like the desktop's: `across`, `up` say where the
  // block sits in its rectangle (0 start, 1 end; up counted from the bottom);
  // a..f turn the rectangle's pivot into canvas pixels.
  text: function (pointer, lineHeight, wrap, alignment, across, up, pivotX, pivotY, w, h,
                  a, b, c, d, e, f, r, g, bl, alpha) {
    var block = SugarWeb.layout(UTF8ToString(pointer), lineHeight, wrap);
    var ctx = SugarWeb.ctx;
    var blockHeight = block.lines.length * lineHeight;
    var left = -pivotX * w + across * (w - block.width);
    var bottom = -pivotY * h + up * (h - blockHeight);
    ctx.setTransform(a, b, c, d, e, f);
    ctx.globalAlpha = 1;
    ctx.font = SugarWeb.font(lineHeight);
    ctx.fillStyle = SugarWeb.colour(r, g, bl, Math.max(0, Math.min(1, alpha)));
    ctx.textBaseline = 'middle';
    ctx.textAlign = 'left';
    var top = -(bottom + blockHeight);
    for (var i = 0; i < block.lines.length; ++i) {
      var x = left + (alignment === 0 ? 0 : alignment === 1 ? (block.width - block.widths[i]) / 2
                                                            : block.width - block.widths[i]);
      ctx.fillText(block.lines[i], x, top + (i + 0.5) * lineHeight);
    }
  },

  openLink: function (pointer) {
    return window.open(UTF8ToString(pointer), '_blank', 'noopener') ? 1 : 0;
  },

  // --- sound ---------------------------------------------------------------

  audio: {
    context: null,
    clips: [],            // by id: { samples: Float32Array, rate, buffer }
    voices: new Map(),    // by source: { clip, loop, volume, node, gain, started, offset, paused }
    shots: new Map(),     // by source: the one-shot nodes still playing
    hidden: false,

    // Browsers start sound only from a player's gesture: the first touch,
    // click or key opens it.
    listen: function () {
      var unlock = function () { SugarWeb.audio.unlock(); };
      ['touchend', 'pointerup', 'mousedown', 'keydown'].forEach(function (name) {
        document.addEventListener(name, unlock, true);
      });
    },

    unlock: function () {
      var self = SugarWeb.audio;
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      if (!self.context) {
        if (navigator.userActivation && !navigator.userActivation.hasBeenActive) return;
        self.context = new Context();
        self.voices.forEach(function (voice) {
          if (voice.loop && !voice.paused) self.begin(voice, 0);
        });
      }
      if (self.context.state === 'suspended' && !self.hidden) self.context.resume();
    },

    running: function () {
      return SugarWeb.audio.context !== null;
    },

    clip: function (id, samples, count, rate) {
      SugarWeb.audio.clips[id] = {
        samples: new Float32Array(HEAPF32.buffer, samples, count).slice(),
        rate: rate,
        buffer: null
      };
    },

    buffer: function (id) {
      var self = SugarWeb.audio;
      var clip = self.clips[id];
      if (!clip || clip.samples.length === 0) return null;
      if (!clip.buffer) {
        clip.buffer = self.context.createBuffer(1, clip.samples.length, clip.rate);
        clip.buffer.getChannelData(0).set(clip.samples);
      }
      return clip.buffer;
    },

    node: function (clipId, loop, volume, offset) {
      var self = SugarWeb.audio;
      var buffer = self.buffer(clipId);
      if (!buffer) return null;
      var source = self.context.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      var gain = self.context.createGain();
      gain.gain.value = volume;
      source.connect(gain);
      gain.connect(self.context.destination);
      source.start(0, offset % buffer.duration);
      return { source: source, gain: gain };
    },

    begin: function (voice, offset) {
      var self = SugarWeb.audio;
      if (!self.context) return;
      var made = self.node(voice.clip, voice.loop, voice.volume, offset);
      if (!made) return;
      voice.node = made;
      voice.started = self.context.currentTime - offset;
    },

    end: function (voice) {
      if (!voice.node) return;
      try { voice.node.source.stop(); } catch (e) { /* already ended */ }
      voice.node.source.disconnect();
      voice.node = null;
    },

    play: function (source, clipId, loop, volume) {
      var self = SugarWeb.audio;
      var old = self.voices.get(source);
      if (old) self.end(old);
      var voice = { clip: clipId, loop: !!loop, volume: volume, node: null, started: 0, offset: 0,
                    paused: false };
      self.voices.set(source, voice);
      self.begin(voice, 0);
    },

    oneShot: function (source, clipId, volume) {
      var self = SugarWeb.audio;
      if (!self.context) return;
      var made = self.node(clipId, false, volume, 0);
      if (!made) return;
      var list = self.shots.get(source) || [];
      list.push(made);
      self.shots.set(source, list);
      made.source.onended = function () {
        var i = list.indexOf(made);
        if (i >= 0) list.splice(i, 1);
        made.source.disconnect();
      };
    },

    stop: function (source) {
      var self = SugarWeb.audio;
      var voice = self.voices.get(source);
      if (voice) self.end(voice);
      self.voices.delete(source);
      (self.shots.get(source) || []).forEach(function (shot) {
        try { shot.source.stop(); } catch (e) { /* already ended */ }
      });
      self.shots.delete(source);
    },

    pause: function (source) {
      var self = SugarWeb.audio;
      var voice = self.voices.get(source);
      if (!voice || voice.paused) return;
      voice.paused = true;
      if (voice.node) voice.offset = self.context.currentTime - voice.started;
      self.end(voice);
    },

    resume: function (source) {
      var self = SugarWeb.audio;
      var voice = self.voices.get(source);
      if (!voice || !voice.paused) return;
      voice.paused = false;
      self.begin(voice, voice.offset);
    },

    volume: function (source, volume) {
      var voice = SugarWeb.audio.voices.get(source);
      if (!voice) return;
      voice.volume = volume;
      if (voice.node) voice.node.gain.gain.value = volume;
    },

    // Everything holds while the page is hidden.
    hide: function (hidden) {
      var self = SugarWeb.audio;
      self.hidden = !!hidden;
      if (!self.context) return;
      if (hidden) self.context.suspend();
      else self.context.resume();
    }
  },

  // --- the save --------------------------------------------------------------

  storage: {
    prefix: 'sugar-seeds/',

    // localStorage can be missing or refused (a private window, a blocked site).
    available: function () {
      try {
        var probe = SugarWeb.storage.prefix + '.probe';
        window.localStorage.setItem(probe, '1');
        window.localStorage.removeItem(probe);
        return 1;
      } catch (e) {
        return 0;
      }
    },

    get: function (key) {
      return window.localStorage.getItem(SugarWeb.storage.prefix + key);
    },

    // Applies a whole batch or nothing: when the browser refuses a write
    // (the quota is full) every entry already changed is put back.
    write: function (json) {
      var store = window.localStorage;
      var prefix = SugarWeb.storage.prefix;
      var batch = JSON.parse(json);
      var undo = [];
      var change = function (key, value) {
        undo.push([key, store.getItem(key)]);
        if (value === null) store.removeItem(key);
        else store.setItem(key, value);
      };
      try {
        if (batch.deleteAll) {
          var ours = [];
          for (var i = 0; i < store.length; ++i) {
            var key = store.key(i);
            if (key.indexOf(prefix) === 0) ours.push(key);
          }
          ours.forEach(function (key) { change(key, null); });
        }
        batch.changes.forEach(function (entry) { change(prefix + entry[0], entry[1]); });
        return 1;
      } catch (e) {
        // Every changed entry goes first, which frees the room the old values
        // had; then the old values go back.
        undo.forEach(function (entry) { store.removeItem(entry[0]); });
        for (var j = undo.length - 1; j >= 0; --j) {
          if (undo[j][1] === null) continue;
          try {
            store.setItem(undo[j][0], undo[j][1]);
          } catch (ignored) { /* the room it had is free again; nothing more to try */ }
        }
        return 0;
      }
    }
  }
};

// What the game shows now (see sugar_probe in the game's web main), as an object.
SugarWeb.probe = function () {
  return JSON.parse(UTF8ToString(_sugar_probe()));
};

Module['SugarWeb'] = SugarWeb;
