// Fetches the packs of assets.json and writes their files into the
// program's file system: the first ones before the program starts, the
// later ones one after another once the title shows (a failed fetch is tried
// again after a pause). Keeps count of what has come, for progress bars.
function GorvaneLoader(index) {
  var packs = {};
  index.packs.forEach(function (info) {
    packs[info.name] = { info: info, received: 0, data: null, promise: null, installed: false };
  });
  var loader = {
    index: index,
    packs: packs,
    arrivals: 0,
    onProgress: null,
    onAllArrived: null,
    // The pack's bytes, fetched once.
    fetch: function (name) {
      var pack = packs[name];
      if (!pack.promise) {
        pack.promise = read(pack).catch(function (error) {
          pack.promise = null;
          pack.received = 0;
          throw error;
        });
      }
      return pack.promise;
    },
    install: function (name, FS) {
      var pack = packs[name];
      if (pack.installed) return;
      pack.info.files.forEach(function (file) {
        var path = file[0];
        FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
        FS.writeFile(path, pack.data.subarray(file[1], file[1] + file[2]), { canOwn: true });
      });
      pack.data = null;
      pack.installed = true;
      loader.arrivals++;
    },
    // The packs a scene needs before it starts.
    needs: function (scene) {
      return index.scenes[scene] || index.scenes['*'];
    },
    ready: function (names) {
      return names.every(function (name) { return packs[name].installed; });
    },
    // How much of the packs has come, 0..1.
    progress: function (names) {
      var got = 0;
      var total = 0;
      names.forEach(function (name) {
        var pack = packs[name];
        got += pack.installed ? pack.info.bytes : pack.received;
        total += pack.info.bytes;
      });
      return total > 0 ? got / total : 1;
    },
    fetchLater: function (FS) {
      var names = index.later.filter(function (name) { return !packs[name].installed; });
      var next = function () {
        var name = names[0];
        if (!name) {
          if (loader.onAllArrived) loader.onAllArrived();
          return;
        }
        loader.fetch(name).then(function () {
          loader.install(name, FS);
          names.shift();
          next();
        }, function (error) {
          console.warn('fetching ' + name + ' failed, trying again: ' + error);
          setTimeout(next, 3000);
        });
      };
      next();
    },
  };

  function read(pack) {
    return fetch(pack.info.url).then(function (response) {
      if (!response.ok) throw new Error(pack.info.url + ': HTTP ' + response.status);
      var data = new Uint8Array(pack.info.bytes);
      var reader = response.body.getReader();
      var step = function () {
        return reader.read().then(function (part) {
          if (part.done) {
            if (pack.received !== data.length) throw new Error(pack.info.url + ' came short');
            pack.data = data;
            return data;
          }
          if (pack.received + part.value.length > data.length) throw new Error(pack.info.url + ' is too long');
          data.set(part.value, pack.received);
          pack.received += part.value.length;
          if (loader.onProgress) loader.onProgress();
          return step();
        });
      };
      return step();
    });
  }

  return loader;
}
