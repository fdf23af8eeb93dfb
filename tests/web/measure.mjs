// Download size (gzip, as a compressing server sends it) and the frame rate
// in headless chromium on a phone-sized screen. Usage: node measure.mjs SITE_DIR
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { PHONE, launch, open, serve, swipe } from './Browser.mjs';

const site = process.argv[2];
const DOWNLOAD = ['index.html', 'gorvane-data.js', 'gorvane.js', 'gorvane.wasm', 'gorvane.data'];
const MEASURE_SECONDS = 5;

const mb = (bytes) => (bytes < 1024 * 1024 ? (bytes / 1024).toFixed(1) + ' kB' : (bytes / (1024 * 1024)).toFixed(2) + ' MB');
let raw = 0;
let zipped = 0;
for (const name of DOWNLOAD) {
  const bytes = readFileSync(join(site, name));
  const gz = gzipSync(bytes, { level: 9 }).length;
  raw += bytes.length;
  zipped += gz;
  console.log(`${name.padEnd(16)} ${mb(bytes.length).padStart(10)}  gzip ${mb(gz).padStart(10)}`);
}
console.log(`${'download'.padEnd(16)} ${mb(raw).padStart(10)}  gzip ${mb(zipped).padStart(10)}`);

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
