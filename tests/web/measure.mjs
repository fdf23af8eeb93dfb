// What the site sends and how fast the title comes, then the frame rate in
// headless chromium on a phone-sized screen. Usage: node measure.mjs SITE_DIR
import { existsSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { PHONE, SLOW_4G, launch, loadFigures, open, serve, swipe } from './Browser.mjs';

const site = process.argv[2];
const MEASURE_SECONDS = 5;
const LOADS = 3;

const mb = (bytes) => (bytes < 1024 * 1024 ? (bytes / 1024).toFixed(1) + ' KiB' : (bytes / (1024 * 1024)).toFixed(2) + ' MiB');
const size = (file) => (existsSync(file) ? statSync(file).size : null);

// The game's files as the server holds them (the backend check left out).
let raw = 0;
let br = 0;
let gz = 0;
for (const name of readdirSync(site).sort()) {
  if (/\.(br|gz)$/.test(name) || /^(probe\.|gorvane_web_probe\.)/.test(name)) continue;
  const bytes = size(join(site, name));
  const brotli = size(join(site, name + '.br')) ?? bytes;
  const gzip = size(join(site, name + '.gz')) ?? bytes;
  raw += bytes;
  br += brotli;
  gz += gzip;
  console.log(`${name.padEnd(26)} ${mb(bytes).padStart(10)}  brotli ${mb(brotli).padStart(10)}  gzip ${mb(gzip).padStart(10)}`);
}
console.log(`${'the site'.padEnd(26)} ${mb(raw).padStart(10)}  brotli ${mb(br).padStart(10)}  gzip ${mb(gz).padStart(10)}`);

const spread = (values, unit) => {
  const low = Math.min(...values);
  const high = Math.max(...values);
  return low === high ? `${low.toFixed(0)} ${unit}` : `${low.toFixed(0)}–${high.toFixed(0)} ${unit}`;
};

// First visits, each on a fresh profile: what came before the title's first
// frame, and when. The peer is the same site fetching everything before it
// starts (as a chosen scene does), measured in the same run.
async function firstLoads(server, label, network) {
  const figures = {};
  for (const [kind, path] of [['title first', '/'], ['all first (peer)', '/?scene=TitleScene']]) {
    const runs = [];
    for (let i = 0; i < LOADS; ++i) {
      const browser = await launch();
      try {
        runs.push(await loadFigures(browser.page, `${server.url}${path}`, network));
      } finally {
        await browser.close();
      }
    }
    figures[kind] = runs;
    console.log(`first visit, ${label}, ${kind}: ${mb(runs[0].beforeTitle)} fetched before the title's first frame, ` +
      `${mb(runs[0].total)} in all; the title after ${spread(runs.map((r) => r.titleMs), 'ms')} (${LOADS} loads)`);
  }
  const median = (runs) => runs.map((r) => r.titleMs).sort((a, b) => a - b)[Math.floor(runs.length / 2)];
  console.log(`first visit, ${label}: the title comes in ${(median(figures['title first']) / median(figures['all first (peer)'])).toFixed(2)} ` +
    'of the time the peer takes (medians)');
}

// Frames the engine ran and the time each took, over a few seconds.
async function frames(page, label, scale) {
  const result = await page.evaluate(async (seconds) => {
    const work = [];
    let begun = 0;
    Module.preMainLoop = () => { begun = performance.now(); };
    Module.postMainLoop = () => { work.push(performance.now() - begun); };
    const start = performance.now();
    await new Promise((resolve) => setTimeout(resolve, seconds * 1000));
    const elapsed = (performance.now() - start) / 1000;
    delete Module.preMainLoop;
    delete Module.postMainLoop;
    work.sort((a, b) => a - b);
    return {
      fps: work.length / elapsed,
      median: work[Math.floor(work.length / 2)] || 0,
      p95: work[Math.floor(work.length * 0.95)] || 0,
    };
  }, MEASURE_SECONDS);
  console.log(`${label.padEnd(16)} ${result.fps.toFixed(1)} fps, engine ${result.median.toFixed(2)} ms a frame ` +
    `(95% under ${result.p95.toFixed(2)} ms) at ${PHONE.width * scale}x${PHONE.height * scale} on SwiftShader`);
}

// Software rendering bounds the rate at full phone density; at one pixel per
// point the same frames show how much of that is the drawing.
const server = await serve(site);
try {
  await firstLoads(server, 'local server', null);
  await firstLoads(server, 'slow 4G (150 ms, 1.6 Mbit/s down)', SLOW_4G);
  for (const scale of [PHONE.scale, 1]) {
    const browser = await launch(scale);
    try {
      await measure(browser.page, scale);
    } finally {
      await browser.close();
    }
  }
} finally {
  server.close();
}

async function measure(page, scale) {
  const log = [];
  page.on('console', (message) => log.push(message.text()));
  await page.goto(`${server.url}/`);
  await page.waitForFunction(() => window.Module && window.Module.ready, null, { timeout: 60000 });
  await page.waitForTimeout(500);
  if (log.some((line) => line.includes('unknown scene'))) {
    await open(page, `${server.url}/probe.html`);
    await page.waitForTimeout(1000);
    await frames(page, 'probe scene', scale);
    return;
  }
  await open(page, `${server.url}/`);
  await page.waitForFunction(() => Module.gorvaneScene === 'TitleScene', null, { timeout: 20000 });
  await page.waitForTimeout(1500);
  await frames(page, 'title', scale);
  await page.touchscreen.tap(PHONE.width / 2, PHONE.height * 0.6);
  await page.waitForFunction(() => Module.gorvaneScene === 'MazeScene', null, { timeout: 20000 });
  await page.waitForTimeout(1500);
  await swipe(page, { x: 60, y: 500 }, { x: 330, y: 500 });
  await frames(page, 'dungeon', scale);
}
