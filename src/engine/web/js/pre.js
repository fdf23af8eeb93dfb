// Before main runs: the data folder comes back from IndexedDB, and the
// page's first packs of assets are written where the engine looks for them.
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  ENV['GORVANE_ASSETS'] = '/assets';
  ENV['GORVANE_FONT'] = '/fonts/DotGothic16-Subset.ttf';
  // The full font comes later, for the characters a player may type.
  ENV['GORVANE_LATE_FONT'] = '/fonts/DotGothic16-Regular.ttf';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('gorvane-data');
  FS.syncfs(true, function (error) {
    // Without IndexedDB (some private modes) the game runs on, unsaved; the
    // saves stored there must then never be written over by this session.
    if (error) {
      err('saved data could not be loaded: ' + error);
      Module['gorvaneDataUnloaded'] = true;
    }
    removeRunDependency('gorvane-data');
  });
  var loader = Module['gorvaneLoader'];
  var first = Module['gorvaneFirstPacks'];
  addRunDependency('gorvane-assets');
  Promise.all(first.map(loader.fetch)).then(function () {
    first.forEach(function (name) { loader.install(name, FS); });
    removeRunDependency('gorvane-assets');
  }, function (error) {
    abort('the game could not be fetched: ' + error);
  });
});
