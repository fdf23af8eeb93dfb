// Plays the browser build on a phone-sized touch screen in headless chromium:
// the backend check page, then the game itself. Usage: node e2e.mjs SITE_DIR
import { mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { PHONE, canvasLook, difference, hideAndShow, launch, loadFigures, open, serve, setHidden, swipe } from './Browser.mjs';

const site = process.argv[2];
const shots = join(import.meta.dirname, 'out');
mkdirSync(shots, { recursive: true });

let passed = 0;
let failed = 0;
let skipped = 0;

async function check(name, body) {
  try {
    await body();
    passed++;
    console.log(`ok      ${name}`);
  } catch (error) {
    failed++;
    console.log(`FAILED  ${name}: ${error.message}`);
  }
}

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

async function lookOk(page, shot) {
  await page.screenshot({ path: join(shots, shot) });
  const look = await canvasLook(page);
  expect(look.width === PHONE.width * PHONE.scale && look.height === PHONE.height * PHONE.scale,
    `canvas is ${look.width}x${look.height}, not the screen at its pixel density`);
  expect(look.colours >= 8 && look.lit > 0.05, `canvas looks blank: ${look.colours} colours, ${look.lit} lit`);
  return look;
}

const title = (page, pattern) => page.waitForFunction((p) => new RegExp(p).test(document.title), pattern, { timeout: 10000 });
const centre = { x: PHONE.width / 2, y: PHONE.height * 0.6 };

async function probe(server) {
  const browser = await launch();
  const { page } = browser;
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  try {
    await check('probe: starts after the tap on the cover, with sound', async () => {
      await open(page, `${server.url}/probe.html`);
      await title(page, '^probe ');
      const audio = await page.evaluate(() => ({ state: Module.gorvaneAudio.context.state, started: Module.gorvaneAudio.started }));
      expect(audio.state === 'running' && audio.started >= 1, `audio: ${JSON.stringify(audio)}`);
    });
    await check('probe: WebGL2 draws the scene', () => lookOk(page, 'probe.png'));
    await check('probe: draws again after the GPU is taken away and given back', async () => {
      await page.evaluate(async () => {
        const lose = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
        lose.loseContext();
        await new Promise((resolve) => setTimeout(resolve, 300));
        lose.restoreContext();
        await new Promise((resolve) => setTimeout(resolve, 500));
      });
      await lookOk(page, 'probe-restored.png');
    });
    await check('probe: a turn to landscape keeps a portrait column at full density', async () => {
      await page.setViewportSize({ width: PHONE.height, height: PHONE.width });
      const column = Math.round(((PHONE.width * 3) / 4) * PHONE.scale);
      await page.waitForFunction((w) => document.getElementById('canvas').width === w, column);
      expect((await canvasLook(page)).height === PHONE.width * PHONE.scale, 'canvas does not fill the height');
      await page.setViewportSize({ width: PHONE.width, height: PHONE.height });
      await page.waitForFunction((w) => document.getElementById('canvas').width === w, PHONE.width * PHONE.scale);
    });
    await check('probe: the picture keeps to the safe area of a notched screen', async () => {
      const cdp = await page.context().newCDPSession(page);
      const insets = { top: 47, bottom: 34, left: 0, right: 0 };
      await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets });
      try {
        const height = (PHONE.height - insets.top - insets.bottom) * PHONE.scale;
        await page.waitForFunction((h) => document.getElementById('canvas').height === h, height);
        const box = await page.evaluate(() => document.getElementById('canvas').getBoundingClientRect().toJSON());
        expect(box.top === insets.top && box.bottom === PHONE.height - insets.bottom && box.width === PHONE.width,
          `canvas at ${JSON.stringify(box)}`);
      } finally {
        await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: {} });
        await cdp.detach();
      }
      await page.waitForFunction((h) => document.getElementById('canvas').height === h, PHONE.height * PHONE.scale);
    });
    await check('probe: a tap plays and saves', async () => {
      const sounds = () => page.evaluate(() => Module.gorvaneAudio.started);
      const before = await sounds();
      await page.touchscreen.tap(centre.x, centre.y);
      await title(page, 'taps=1 .*saved=1');
      expect((await sounds()) === before + 1, 'the tap sound did not start');
    });
    await check('probe: swipes turn', async () => {
      await swipe(page, { x: 80, y: centre.y }, { x: 300, y: centre.y });
      await title(page, 'swipes=1 facing=1');
      await swipe(page, { x: 300, y: centre.y }, { x: 80, y: centre.y });
      await title(page, 'swipes=2 facing=0');
    });
    await check('probe: arrow keys', async () => {
      await page.keyboard.press('ArrowLeft');
      await title(page, 'facing=3 keys=1');
    });
    await check('probe: a screen capture lands in the data folder as a PNG', async () => {
      await page.keyboard.press('F12');
      await page.waitForFunction(() => FS.analyzePath('/data/probe.png').exists);
      const signature = await page.evaluate(() => Array.from(FS.readFile('/data/probe.png').subarray(1, 4)));
      expect(String.fromCharCode(...signature) === 'PNG', `not a PNG: ${signature}`);
    });
    await check('probe: the mouse is the same pointer', async () => {
      await page.mouse.move(80, centre.y);
      await page.mouse.down();
      await page.mouse.move(300, centre.y, { steps: 6 });
      await page.mouse.up();
      await title(page, 'swipes=3 facing=0');
    });
    await check('probe: typing into a text field, a composition included', async () => {
      await page.touchscreen.tap(PHONE.width / 2, PHONE.height - 90);
      await page.waitForFunction(() => document.activeElement && document.activeElement.tagName === 'INPUT');
      const cdp = await page.context().newCDPSession(page);
      await cdp.send('Input.imeSetComposition', { text: 'ゆうしゃ', selectionStart: 4, selectionEnd: 4 });
      await cdp.send('Input.insertText', { text: '勇者' });
      await cdp.detach();
      await page.keyboard.type('Ab');
      await page.keyboard.press('Enter');
      await title(page, 'name=勇者Ab$');
    });
    await check('probe: the back gesture is Escape and stays on the page', async () => {
      await page.goBack();
      await title(page, 'back=1');
      expect(page.url().endsWith('/probe.html'), `left for ${page.url()}`);
    });
    await check('probe: a hidden page pauses', async () => {
      await hideAndShow(page);
      await title(page, 'pauses=1');
    });
    await check('probe: the save outlives a reload', async () => {
      await page.waitForFunction(() => Module.gorvanePersisted >= 1);
      await open(page, `${server.url}/probe.html`);
      await title(page, 'loaded=1 saved=1');
    });
    await check('probe: every model and sound loaded, every save stored', async () => {
      const missing = log.filter((line) => /^resource |IndexedDB failed/.test(line));
      expect(missing.length === 0, missing.join('; '));
    });
  } finally {
    if (failed > 0) console.log(log.join('\n'));
    await browser.close();
  }
}

async function game(server) {
  const browser = await launch();
  const { page } = browser;
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  try {
    const figures = await loadFigures(page, `${server.url}/`);
    await page.waitForFunction(() => window.Module && window.Module.ready, null, { timeout: 60000 });
    if (log.some((line) => line.includes('unknown scene'))) {
      skipped++;
      console.log('skipped game: its scenes are not in this build yet');
      return;
    }
    await check('game: at most 1 MiB before the title shows, 4 MiB in all', async () => {
      const MiB = 1024 * 1024;
      expect(figures.beforeTitle <= MiB && figures.total <= 4 * MiB, JSON.stringify(figures));
    });
    await check('game: the title appears', async () => {
      await open(page, `${server.url}/`);
      await page.waitForFunction(() => Module.gorvaneScene === 'TitleScene', null, { timeout: 20000 });
      await page.waitForTimeout(1500);
      await lookOk(page, 'title.png');
    });
    await check('game: the music comes after the title and plays', async () => {
      await page.waitForFunction(() => Module.gorvaneLoader.packs.music.installed, null, { timeout: 30000 });
      await page.waitForFunction(() => Object.values(Module.gorvaneAudio.voices).some((voice) =>
        voice.current && !voice.current.ended && voice.current.source.buffer.duration > 10), null, { timeout: 10000 });
    });
    await check('game: a tap starts the tutorial dive, with the screen kept on', async () => {
      await page.touchscreen.tap(centre.x, centre.y);
      await page.waitForFunction(() => Module.gorvaneScene === 'MazeScene', null, { timeout: 20000 });
      await page.waitForTimeout(1500);
      await lookOk(page, 'dungeon.png');
      const awake = await page.evaluate(() => ({ lock: !!Module.gorvaneAwake.lock, refused: Module.gorvaneAwake.refused }));
      expect(awake.lock, `no wake lock: ${awake.refused}`);
    });
    await check('game: swipes turn and taps walk and fight', async () => {
      // A turn is judged against the view standing still: see-through walls make it change less.
      const still = await canvasLook(page);
      await page.waitForTimeout(1000);
      const idle = difference(still, await canvasLook(page));
      const turned = Math.max(4, 10 * idle);
      await swipe(page, { x: 330, y: centre.y }, { x: 60, y: centre.y });
      let change = 0;
      for (let waited = 0; change <= turned && waited < 10000; waited += 250) {
        await page.waitForTimeout(250);
        change = difference(still, await canvasLook(page));
      }
      expect(change > turned, `a swipe did not turn the view (${change}, standing still ${idle})`);
      for (let i = 0; i < 3; ++i) {
        await swipe(page, { x: 60, y: centre.y }, { x: 330, y: centre.y });
        await page.waitForTimeout(400);
        await page.touchscreen.tap(centre.x, centre.y);
        await page.waitForTimeout(600);
      }
      // A long press charges the stronger attack.
      const cdp = await page.context().newCDPSession(page);
      const point = [{ x: centre.x, y: centre.y, id: 1 }];
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
      await page.waitForTimeout(1200);
      await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
      await cdp.detach();
      await page.waitForTimeout(600);
      await lookOk(page, 'dungeon-moved.png');
      expect(await page.evaluate(() => Module.gorvaneScene) === 'MazeScene', 'the dive ended');
    });
    await check('game: fingers never scroll, zoom or select the page', async () => {
      await page.touchscreen.tap(centre.x, centre.y);
      await page.touchscreen.tap(centre.x, centre.y);
      await swipe(page, { x: centre.x, y: 700 }, { x: centre.x, y: 100 });
      const page_ = await page.evaluate(() => ({
        scale: visualViewport.scale, x: scrollX, y: scrollY, selected: getSelection().toString(),
      }));
      expect(page_.scale === 1 && page_.x === 0 && page_.y === 0 && page_.selected === '', JSON.stringify(page_));
    });
    await check('game: a hidden page stops the game, its sound and the screen lock; the dive waits paused', async () => {
      await setHidden(page, true);
      await page.waitForTimeout(300);
      const before = await canvasLook(page);
      await page.waitForTimeout(1000);
      const hidden = await page.evaluate(() => ({
        audio: Module.gorvaneAudio.context.state, lock: !!Module.gorvaneAwake.lock,
      }));
      const change = difference(before, await canvasLook(page));
      await setHidden(page, false);
      expect(hidden.audio === 'suspended' && !hidden.lock && change === 0,
        `while hidden: ${JSON.stringify(hidden)}, picture changed ${change}`);
      // Back on the page the screen lock returns at once, but the dive stays
      // on its pause screen, silent, until the player taps to go on.
      await page.waitForFunction(() => !!Module.gorvaneAwake.lock, null, { timeout: 5000 });
      await page.waitForTimeout(500);
      const back = await page.evaluate(() => Module.gorvaneAudio.context.state);
      expect(back === 'suspended', `the dive went on by itself, its sound ${back}`);
      await page.touchscreen.tap(centre.x, centre.y);
      await page.waitForFunction(() => Module.gorvaneAudio.context.state === 'running', null, { timeout: 5000 });
    });
    await check('game: a reload keeps the save', async () => {
      await hideAndShow(page);
      await page.waitForFunction(() => Module.gorvanePersisted >= 1, null, { timeout: 10000 });
      const saves = () => page.evaluate(() => FS.readdir('/data').filter((name) => name.endsWith('.bytes')).sort()
        .map((name) => `${name}:${FS.stat('/data/' + name).size}`));
      const before = await saves();
      expect(before.length > 0, 'nothing was saved');
      await page.reload();
      await page.waitForFunction(() => window.Module && window.Module.ready, null, { timeout: 60000 });
      const after = await saves();
      expect(JSON.stringify(after) === JSON.stringify(before), `saved ${before}, found ${after}`);
    });
    await check('game: installable, with no errors from the browser', async () => {
      const cdp = await page.context().newCDPSession(page);
      const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
      await cdp.detach();
      expect(installabilityErrors.length === 0, JSON.stringify(installabilityErrors));
    });
    await check('game: without the network it loads again and plays a dive', async () => {
      await page.waitForFunction(async () => {
        const registration = await navigator.serviceWorker.getRegistration();
        return !!(registration && registration.active && navigator.serviceWorker.controller);
      }, null, { timeout: 30000 });
      await page.context().setOffline(true);
      try {
        await open(page, `${server.url}/`);
        await page.waitForFunction(() => Module.gorvaneScene === 'TitleScene', null, { timeout: 20000 });
        await page.touchscreen.tap(centre.x, centre.y);
        await page.waitForFunction(() => Module.gorvaneScene === 'MazeScene', null, { timeout: 20000 });
        await page.waitForTimeout(1500);
        await lookOk(page, 'dungeon-offline.png');
      } finally {
        await page.context().setOffline(false);
      }
    });
  } finally {
    if (failed > 0) console.log(log.join('\n'));
    await browser.close();
  }
}

// A first visit where the models come slowly: the dive waits for them.
async function slowModels(server) {
  const browser = await launch();
  const { page } = browser;
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  try {
    await page.route('**/game.*.pack', async (route) => {
      await released;
      await route.continue();
    });
    await check('game: a scene whose models have not come waits with a progress bar', async () => {
      await open(page, `${server.url}/`);
      await page.waitForFunction(() => Module.gorvaneScene === 'TitleScene', null, { timeout: 20000 });
      await page.waitForTimeout(500);
      await page.touchscreen.tap(centre.x, centre.y);
      await page.waitForFunction(() => document.getElementById('wait').style.display === 'flex', null, { timeout: 10000 });
      await page.waitForTimeout(500);
      expect(await page.evaluate(() => Module.gorvaneScene) === 'TitleScene', 'the scene did not wait');
      release();
      await page.waitForFunction(() => Module.gorvaneScene === 'MazeScene', null, { timeout: 20000 });
      expect(await page.evaluate(() => document.getElementById('wait').style.display) === 'none', 'the bar stayed');
      await page.waitForTimeout(1500);
      await lookOk(page, 'dungeon-waited.png');
    });
  } finally {
    release();
    await browser.close();
  }
}

// The stored saves as the page finds them after a load: name, size and bytes.
const storedSaves = (page) => page.evaluate(() => FS.readdir('/data').filter((name) => name.endsWith('.bytes')).sort()
  .map((name) => `${name}:${Array.from(FS.readFile('/data/' + name)).join(',')}`).join(' '));

// IndexedDB failing under the game: opening it, then a full quota. The saves
// stored before are never written over, and a failed write-back is told and
// goes again at the next save.
async function storage(server) {
  const browser = await launch();
  const { page } = browser;
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  await browser.context.addInitScript(() => {
    if (location.hash.includes('noidb')) {
      indexedDB.open = () => { throw new DOMException('IndexedDB is off for the test', 'UnknownError'); };
    }
    window.gorvaneQuotaFull = location.hash.includes('quota');
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      if (window.gorvaneQuotaFull) throw new DOMException('the quota is full for the test', 'QuotaExceededError');
      return put.apply(this, args);
    };
  });
  // A fresh load each time (the flags ride on the fragment, which alone would
  // not load the page again); any scene will do: without its saves the game
  // starts the first dive at the cover's tap.
  const started = async (url) => {
    await page.goto('about:blank');
    await open(page, url);
    await page.waitForFunction(() => !!Module.gorvaneScene, null, { timeout: 20000 });
  };
  const pauseSave = async () => {
    await hideAndShow(page);
    await page.waitForTimeout(1500);
  };
  try {
    let stored = '';
    await check('storage: saves are stored', async () => {
      await started(`${server.url}/`);
      await pauseSave();
      await page.waitForFunction(() => Module.gorvanePersisted >= 1, null, { timeout: 10000 });
      await started(`${server.url}/`);
      stored = await storedSaves(page);
      expect(stored.length > 0, 'nothing was stored');
    });
    await check('storage: without IndexedDB the game plays on and the stored saves are kept', async () => {
      await started(`${server.url}/#noidb`);
      await pauseSave();
      await pauseSave();
      const failures = await page.evaluate(() => Module.gorvaneSaveFailures || 0);
      expect(failures >= 1, 'the refused write-back was not told');
      await started(`${server.url}/`);
      expect(await storedSaves(page) === stored, 'the stored saves were written over');
    });
    await check('storage: a full quota is told, loses nothing, and the next save goes through', async () => {
      await started(`${server.url}/#quota`);
      await page.waitForTimeout(1200);  // a second of play time: the next save has new bytes
      await pauseSave();
      expect(await page.evaluate(() => Module.gorvaneSaveFailures || 0) >= 1, 'the full quota was not told');
      const persisted = await page.evaluate(() => Module.gorvanePersisted || 0);
      await page.evaluate(() => { window.gorvaneQuotaFull = false; });
      await page.waitForTimeout(1200);
      await pauseSave();
      await page.waitForFunction((n) => (Module.gorvanePersisted || 0) > n, persisted, { timeout: 10000 });
      await started(`${server.url}/`);
      const now = await storedSaves(page);
      expect(now.length > 0 && now !== stored, 'the save after the quota came back was not stored');
    });
  } finally {
    if (failed > 0) console.log(log.join('\n'));
    await browser.close();
  }
}

const server = await serve(site);
try {
  await probe(server);
  await game(server);
  await slowModels(server);
  await storage(server);
} finally {
  server.close();
}
console.log(`web: ${passed} passed, ${failed} failed, ${skipped} skipped`);
process.exit(failed > 0 ? 1 : 0);
