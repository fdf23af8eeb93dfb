// Web Audio for WebAudioDevice: one AudioBuffer per clip, one gain node per
// voice; every sound of a voice plays through its gain.
mergeInto(LibraryManager.library, {
  $GorvaneAudio: {
    context: null,
    started: 0,  // sounds begun, for the browser test
    unlocked: false,
    paused: false,
    buffers: {},
    voices: {},
    stop: function (voice) {
      if (voice.current) {
        try { voice.current.source.stop(); } catch (e) {}
        voice.current = null;
      }
    },
    start: function (bufferId, loop, gainValue, target) {
      var context = GorvaneAudio.context;
      var buffer = GorvaneAudio.buffers[bufferId];
      if (!context || !buffer) return null;
      var source = context.createBufferSource();
      source.buffer = buffer;
      source.loop = loop;
      var sound = { source: source, ended: false };
      source.onended = function () { sound.ended = true; };
      if (gainValue === 1) {
        source.connect(target);
      } else {
        var gain = context.createGain();
        gain.gain.value = gainValue;
        source.connect(gain);
        gain.connect(target);
      }
      source.start();
      GorvaneAudio.started++;
      return sound;
    },
  },

  gorvane_audio_init__deps: ['$GorvaneAudio'],
  gorvane_audio_init: function () {
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return;
    var context = new Context();
    GorvaneAudio.context = context;
    Module['gorvaneAudio'] = GorvaneAudio;
    // Browsers start audio only from a touch, click or key.
    var unlock = function () {
      GorvaneAudio.unlocked = true;
      if (context.state !== 'running' && !document.hidden && !GorvaneAudio.paused) context.resume();
    };
    ['touchend', 'pointerdown', 'mousedown', 'keydown'].forEach(function (type) {
      document.addEventListener(type, unlock, true);
    });
    document.addEventListener('visibilitychange', function () {
      if (document.hidden) context.suspend();
      else if (GorvaneAudio.unlocked && !GorvaneAudio.paused) context.resume();
    });
  },

  // The game's pause holds every sound until it ends.
  gorvane_audio_set_paused__deps: ['$GorvaneAudio'],
  gorvane_audio_set_paused: function (paused) {
    GorvaneAudio.paused = paused !== 0;
    var context = GorvaneAudio.context;
    if (!context) return;
    if (GorvaneAudio.paused) context.suspend();
    else if (GorvaneAudio.unlocked && !document.hidden) context.resume();
  },

  gorvane_audio_create_buffer__deps: ['$GorvaneAudio'],
  gorvane_audio_create_buffer: function (id, samples, frames, channels, rate) {
    var context = GorvaneAudio.context;
    if (!context) return;
    var buffer;
    try {
      buffer = context.createBuffer(channels, frames, rate);
    } catch (e) {
      err('audio clip not playable here: ' + e);
      return;
    }
    var base = samples >> 1;
    for (var c = 0; c < channels; ++c) {
      var data = buffer.getChannelData(c);
      for (var i = 0, at = base + c; i < frames; ++i, at += channels) {
        data[i] = HEAP16[at] / 32768;
      }
    }
    GorvaneAudio.buffers[id] = buffer;
  },

  gorvane_audio_delete_buffer__deps: ['$GorvaneAudio'],
  gorvane_audio_delete_buffer: function (id) {
    delete GorvaneAudio.buffers[id];
  },

  gorvane_audio_create_voice__deps: ['$GorvaneAudio'],
  gorvane_audio_create_voice: function (id) {
    var context = GorvaneAudio.context;
    if (!context) return;
    var gain = context.createGain();
    gain.connect(context.destination);
    GorvaneAudio.voices[id] = { gain: gain, current: null };
  },

  gorvane_audio_delete_voice__deps: ['$GorvaneAudio'],
  gorvane_audio_delete_voice: function (id) {
    var voice = GorvaneAudio.voices[id];
    if (!voice) return;
    GorvaneAudio.stop(voice);
    delete GorvaneAudio.voices[id];
  },

  gorvane_audio_play__deps: ['$GorvaneAudio'],
  gorvane_audio_play: function (id, bufferId, volume, loop) {
    var voice = GorvaneAudio.voices[id];
    if (!voice) return;
    GorvaneAudio.stop(voice);
    voice.gain.gain.value = volume;
    voice.current = GorvaneAudio.start(bufferId, !!loop, 1, voice.gain);
  },

  gorvane_audio_play_one_shot__deps: ['$GorvaneAudio'],
  gorvane_audio_play_one_shot: function (id, bufferId, gain) {
    var context = GorvaneAudio.context;
    // Before the first touch the context stands still; a click then would
    // play every queued sound at once.
    if (!context || context.state !== 'running') return;
    var voice = GorvaneAudio.voices[id];
    GorvaneAudio.start(bufferId, false, gain, voice ? voice.gain : context.destination);
  },

  gorvane_audio_stop__deps: ['$GorvaneAudio'],
  gorvane_audio_stop: function (id) {
    var voice = GorvaneAudio.voices[id];
    if (voice) GorvaneAudio.stop(voice);
  },

  gorvane_audio_set_volume__deps: ['$GorvaneAudio'],
  gorvane_audio_set_volume: function (id, volume) {
    var voice = GorvaneAudio.voices[id];
    if (voice) voice.gain.gain.value = volume;
  },

  gorvane_audio_is_playing__deps: ['$GorvaneAudio'],
  gorvane_audio_is_playing: function (id) {
    var voice = GorvaneAudio.voices[id];
    return voice && voice.current && !voice.current.ended ? 1 : 0;
  },
});
