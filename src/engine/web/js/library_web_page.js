// The page around the canvas for WebPage: language, links, sharing, the back
// gesture, a text field for the keyboard, and writing the data folder back
// to IndexedDB.
mergeInto(LibraryManager.library, {
  $GorvanePage: {
    backPresses: 0,
    arrivalsTaken: 0,
    guarded: false,
    scheduled: false,
    syncing: false,
    syncAgain: false,
    wantText: false,
    committed: '',
    composition: null,
    field: null,
    // A history entry to step back onto, so the back gesture stays in the
    // game. Chrome skips entries made without a user's touch, so the guard
    // goes up on a touch or key, again after every back.
    guard: function () {
      if (GorvanePage.guarded) return;
      GorvanePage.guarded = true;
      history.pushState({ gorvane: true }, '');
    },
    // Write-backs that did not reach IndexedDB; the game tells the player and
    // the next save writes the whole folder back again.
    failures: 0,
    fail: function (why) {
      err('saving to IndexedDB failed: ' + why);
      GorvanePage.failures++;
      Module['gorvaneSaveFailures'] = GorvanePage.failures;
    },
    sync: function () {
      if (Module['gorvaneDataUnloaded']) {
        // Writing back would replace the stored saves by this session's.
        GorvanePage.fail('the stored saves could not be loaded, so they are kept as they are');
        return;
      }
      if (GorvanePage.syncing) {
        GorvanePage.syncAgain = true;
        return;
      }
      GorvanePage.syncing = true;
      FS.syncfs(false, function (error) {
        GorvanePage.syncing = false;
        if (error) GorvanePage.fail(error);
        if (GorvanePage.syncAgain) {
          GorvanePage.syncAgain = false;
          GorvanePage.sync();
        } else if (!error) {
          // Tells the browser test every save so far is stored.
          Module['gorvanePersisted'] = (Module['gorvanePersisted'] || 0) + 1;
        }
      });
    },
    textField: function () {
      if (GorvanePage.field) return GorvanePage.field;
      var field = document.createElement('input');
      field.type = 'text';
      field.autocomplete = 'off';
      field.setAttribute('autocapitalize', 'off');
      field.style.cssText = 'position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;border:0;padding:0;display:none';
      var composing = false;
      var commit = function () {
        GorvanePage.committed += field.value;
        field.value = '';
      };
      field.addEventListener('compositionstart', function () { composing = true; });
      field.addEventListener('compositionupdate', function (e) { GorvanePage.composition = e.data || ''; });
      field.addEventListener('compositionend', function () {
        composing = false;
        GorvanePage.composition = '';
        commit();
      });
      field.addEventListener('input', function (e) {
        if (!composing && !e.isComposing) commit();
      });
      document.body.appendChild(field);
      // Phones open their keyboard only for a focus made inside a touch.
      document.addEventListener('touchend', function () {
        if (GorvanePage.wantText) field.focus();
      }, true);
      GorvanePage.field = field;
      return field;
    },
  },
  $GorvanePage__postset:
    "['pointerdown', 'touchend', 'keydown'].forEach(function (type) {" +
    "  document.addEventListener(type, GorvanePage.guard, true);" +
    "});" +
    "window.addEventListener('popstate', function () {" +
    "  if (!GorvanePage.guarded) return;" +
    "  GorvanePage.guarded = false;" +
    "  GorvanePage.backPresses++;" +
    "});" +
    // A mouse button let go outside the canvas still ends the drag.
    "document.addEventListener('pointerdown', function (e) {" +
    "  if (e.target && e.target.id === 'canvas') e.target.setPointerCapture(e.pointerId);" +
    "}, true);",

  gorvane_page_prefers_japanese: function () {
    var language = (navigator.languages && navigator.languages[0]) || navigator.language || '';
    return /^ja([-_]|$)/i.test(language) ? 1 : 0;
  },

  gorvane_page_open_url: function (url) {
    window.open(UTF8ToString(url), '_blank', 'noopener');
  },

  gorvane_page_share: function (text, url, image) {
    var data = { text: UTF8ToString(text), url: UTF8ToString(url) };
    var imagePath = UTF8ToString(image);
    try {
      if (imagePath && FS.analyzePath(imagePath).exists) {
        var name = imagePath.substring(imagePath.lastIndexOf('/') + 1);
        var files = [new File([FS.readFile(imagePath)], name, { type: 'image/png' })];
        if (navigator.canShare && navigator.canShare({ files: files })) data.files = files;
      }
    } catch (e) {
      err('share picture unreadable: ' + e);
    }
    if (navigator.share) {
      navigator.share(data).catch(function () {});
    } else if (navigator.clipboard) {
      navigator.clipboard.writeText(data.url ? data.text + ' ' + data.url : data.text).catch(function () {});
    }
  },

  // Runs once the save in progress has finished (a file written, synced and
  // renamed over the old one): the folder is scanned when the sync starts.
  gorvane_page_persist_failures__deps: ['$GorvanePage'],
  gorvane_page_persist_failures: function () {
    return GorvanePage.failures;
  },
  gorvane_page_persist__deps: ['$GorvanePage'],
  gorvane_page_persist: function () {
    if (GorvanePage.scheduled) return;
    GorvanePage.scheduled = true;
    queueMicrotask(function () {
      GorvanePage.scheduled = false;
      GorvanePage.sync();
    });
  },

  gorvane_page_take_back_presses__deps: ['$GorvanePage'],
  gorvane_page_take_back_presses: function () {
    var presses = GorvanePage.backPresses;
    GorvanePage.backPresses = 0;
    return presses;
  },

  gorvane_page_set_text_input__deps: ['$GorvanePage'],
  gorvane_page_set_text_input: function (enabled) {
    var field = GorvanePage.textField();
    GorvanePage.wantText = !!enabled;
    if (enabled) {
      field.value = '';
      field.style.display = 'block';
      field.focus();
    } else {
      field.blur();
      field.style.display = 'none';
    }
  },

  // Hands over as much text as fits; -1 once there is nothing left.
  gorvane_page_take_text__deps: ['$GorvanePage'],
  gorvane_page_take_text: function (composition, buffer, size) {
    var text = composition ? GorvanePage.composition : GorvanePage.committed;
    if (text === null || (!composition && text === '')) return -1;
    var written = stringToUTF8(text, buffer, size);
    if (composition) {
      GorvanePage.composition = null;
      return written;
    }
    // stringToUTF8 stops at a whole character; the rest waits for the next call.
    var taken = UTF8ToString(buffer).length;
    GorvanePage.committed = text.substring(taken);
    return written;
  },

  gorvane_page_set_scene_name: function (name) {
    Module['gorvaneScene'] = UTF8ToString(name);
    if (Module['onScene']) Module['onScene'](Module['gorvaneScene']);
  },

  gorvane_page_take_arrivals__deps: ['$GorvanePage'],
  gorvane_page_take_arrivals: function () {
    var loader = Module['gorvaneLoader'];
    if (!loader || loader.arrivals === GorvanePage.arrivalsTaken) return 0;
    GorvanePage.arrivalsTaken = loader.arrivals;
    return 1;
  },

  gorvane_page_is_scene_ready: function (scene) {
    return !Module['isSceneReady'] || Module['isSceneReady'](UTF8ToString(scene)) ? 1 : 0;
  },

  gorvane_page_show_ended: function () {
    var ended = document.getElementById('ended');
    if (ended) ended.style.display = 'flex';
  },
});
