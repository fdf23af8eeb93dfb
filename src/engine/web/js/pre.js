// Before main runs: the data folder comes back from IndexedDB, and the packed
// assets and font are where the engine looks for them.
Module['preRun'] = [].concat(Module['preRun'] || []);
Module['preRun'].push(function () {
  ENV['GORVANE_ASSETS'] = '/assets';
  ENV['GORVANE_FONT'] = '/fonts/DotGothic16-Regular.ttf';
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('gorvane-data');
  FS.syncfs(true, function (error) {
    // Without IndexedDB (some private modes) the game runs on, unsaved.
    if (error) err('saved data could not be loaded: ' + error);
    removeRunDependency('gorvane-data');
  });
});
