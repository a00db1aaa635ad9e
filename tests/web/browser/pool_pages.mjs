// The pool's pages in a real browser: Debian's chromium, headless, driven by puppeteer-core.
// Starts the program as it is run (oddsmith97 --serve) on a fresh season, joins, picks every
// game, submits and sees the stored entry, which the pool's files then hold as Player
// Summaries shows them (the report tool computes the screen from the files); the refusals (a name with markup, a missing form
// token, a wrong PIN) each answer in words; every page passes an axe-core audit with no
// serious or critical violation; the pick page is photographed 360 pixels wide. Then a
// replayed season (made by the season tool) on the days of its week, the program's real date
// moved by libfaketime: on Sunday the started games show locked, a forged form that changes
// one is refused and writes nothing, the page's own Submit keeps their picks; on Monday the
// week takes no entry.
//
// node pool_pages.mjs PROGRAM REPORT_TOOL SEASON_TOOL NODE_MODULES OUT_DIR

import { execFileSync, spawn } from 'node:child_process';
import { closeSync, existsSync, mkdtempSync, openSync, readdirSync, readFileSync, rmSync, writeFileSync, writeSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const [program, reportTool, seasonTool, modules, outDir] = process.argv.slice(2);
const require = createRequire(join(resolve(modules), 'x.js'));
const puppeteer = require('puppeteer-core');
// Evaluated through the DevTools protocol, which the pages' CSP (no inline script) does not stop.
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

let failures = 0;
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures++;
}

const season = mkdtempSync(join(tmpdir(), 'o97-web-'));
const replayRoot = mkdtempSync(join(tmpdir(), 'o97-replay-'));
const replay = join(replayRoot, 'pool97');
writeFileSync(join(season, 'webpins.txt'), 'oddsmith97 web pins 1\njoin yes\n');
const runtime = mkdtempSync(join(tmpdir(), 'o97-xdg-'));
// The real date of a program run, moved by Debian's libfaketime (the clock runs on from it).
const fakeLib = ['/usr/lib/x86_64-linux-gnu/faketime/libfaketime.so.1', '/usr/lib/faketime/libfaketime.so.1']
  .find((f) => existsSync(f));
if (!fakeLib) throw new Error('libfaketime is missing: run scripts/install-deps.sh');
// Under the sanitizers the preloaded library comes before their runtime, which they then allow.
const fakeEnv = (date) => ({
  LD_PRELOAD: fakeLib, FAKETIME: `@${date} 12:00:00`, FAKETIME_DONT_FAKE_MONOTONIC: '1',
  ASAN_OPTIONS: [process.env.ASAN_OPTIONS, 'verify_asan_link_order=0'].filter(Boolean).join(':'),
});
// Starts the program on a season (the fresh one unless told), serving on a free loopback
// port; resolves to the pages' address. realDate: the real date the program sees (then
// without --today, so that a replay follows it).
let app;
function start({ dir = season, realDate } = {}) {
  const args = realDate ? ['--serve', '127.0.0.1:0', dir] : ['--today', '1997-10-01', '--serve', '127.0.0.1:0', dir];
  app = spawn(program, args, {
    env: { ...process.env, QT_QPA_PLATFORM: 'offscreen', XDG_RUNTIME_DIR: runtime, ...(realDate ? fakeEnv(realDate) : {}) },
    stdio: ['ignore', 'pipe', 'inherit'],
  });
  return new Promise((resolve, reject) => {
    let out = '';
    const timer = setTimeout(() => reject(new Error('the program did not start serving')), 30000);
    app.stdout.on('data', (d) => {
      out += d;
      const m = out.match(/Serving picks at (http:\/\/\S+)\n/);
      if (m) { clearTimeout(timer); resolve(m[1]); }
    });
    app.on('exit', (code) => reject(new Error(`the program ended (${code})`)));
  });
}
function stop() {
  return new Promise((resolve) => { app.removeAllListeners('exit'); app.on('exit', resolve); app.kill('SIGTERM'); });
}
// A text cell of a data file as the program writes it: kind 8, the count, Windows-1252 bytes.
function writeTextRecord(file, record, length, text) {
  const rec = Buffer.alloc(length);
  rec.writeUInt16LE(8, 0);
  rec.writeUInt16LE(text.length, 2);
  rec.write(text, 4, 'latin1');
  const fd = openSync(join(season, file), 'r+');
  writeSync(fd, rec, 0, length, (record - 1) * length);
  closeSync(fd);
}
let base = await start();

const args = ['--headless=new', '--disable-gpu', '--no-first-run'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', args });
try {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 900 });
  const audited = new Set();
  async function audit(name) {
    await page.evaluate(axeSource);
    const result = await page.evaluate(async () => await window.axe.run(document));
    const bad = result.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    for (const v of bad) console.log(`     ${v.impact}: ${v.id} ${v.help} (${v.nodes.map((n) => n.target).join(' ')})`);
    check(bad.length === 0, `axe: no serious or critical violation on ${name}`);
    audited.add(name);
  }
  const text = () => page.evaluate(() => document.body.innerText);
  async function go(path) { return page.goto(base + path.replace(/^\//, ''), { waitUntil: 'load' }); }
  async function submit(selector) {
    const [resp] = await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click(selector)]);
    return resp;
  }

  let r = await go('/');
  check(r.status() === 200 && (await text()).includes('Pool name'), 'the sign-in page');
  await audit('sign-in');

  await go('/join');
  await audit('join');
  await page.type('#name', '<b>Eve</b>');
  await page.type('#pin', '2468');
  await page.type('#pin2', '2468');
  r = await submit('button[type=submit]');
  check(r.status() === 422 && (await text()).includes('A name cannot hold the characters'), 'a name with markup is refused in words');
  check(!(await page.content()).includes('<b>Eve'), 'the name is never put into the page as markup');
  await audit('join refused');

  await page.type('#name', 'Dana');
  await page.type('#pin', '2468');
  await page.type('#pin2', '2468');
  r = await submit('button[type=submit]');
  check(page.url().endsWith('/picks') && (await text()).includes('NFL Picks for Dana'), 'joined and on the pick page');
  await audit('pick page');
  const games = await page.$$('fieldset.game');
  check(games.length >= 13, `every game has its fieldset (${games.length})`);
  for (let g = 0; g < games.length; g++) await page.click(`#g${g}h`);
  await page.type('#home', '21');
  await page.type('#visitor', '17');
  r = await submit('button[value=submit]');
  check(r.status() === 200 && (await text()).includes('Your picks are stored.'), 'Submit stores the entry');
  const rows = await page.$$eval('tbody tr', (trs) => trs.length);
  check(rows === games.length, 'the stored entry lists every game');
  await audit('stored entry');
  const week = (await page.title()).match(/Week (\d+)/)[1];
  const summaries = execFileSync(reportTool, ['--today', '1997-10-01', season, `${week}:players`], { encoding: 'utf8' });
  const header = summaries.split('\n').find((l) => l.startsWith('Dana') || l.includes('\tDana')) || '';
  check(header.includes('Dana'), `Player Summaries of week ${week} shows the entry from the pool's files`);
  const pdf = await page.evaluate(async () => {
    const resp = await fetch('/entry.pdf');
    const b = new Uint8Array(await resp.arrayBuffer());
    return { type: resp.headers.get('content-type'), head: String.fromCharCode(...b.slice(0, 5)) };
  });
  check(pdf.type === 'application/pdf' && pdf.head === '%PDF-', "the player's copy is a PDF");

  await go('/picks');
  check((await page.$$eval('input[type=radio][value=home]:checked', (e) => e.length)) === games.length,
        'the stored entry is shown to change');
  await page.evaluate(() => document.querySelector('form[action="/picks"] input[name=token]').remove());
  r = await submit('button[value=submit]');
  check(r.status() === 403 && (await text()).includes('This form has expired'), 'a missing form token is refused in words');
  await audit('refusal');

  const danasColumn = () => page.$$eval('tbody td', (tds) => tds.map((t) => t.textContent).join(','));
  let storedPicks = '';
  for (const p of ['/players', '/standings', '/weekly']) {
    r = await go(p);
    if (p === '/players') storedPicks = await danasColumn();
    check(r.status() === 200, `${p} answers`);
    await audit(p);
  }
  check((await text()).length > 0, 'Weekly Summaries has text');

  await page.setViewport({ width: 360, height: 740 });
  await go('/picks');
  const wide = await page.evaluate(() => document.documentElement.scrollWidth);
  check(wide <= 360, `the pick page fits 360 pixels (${wide})`);
  await page.screenshot({ path: join(outDir, 'picks-360.png'), fullPage: true });
  await audit('pick page at 360 pixels');
  for (const p of ['entry', 'players', 'standings', 'weekly']) {
    await go('/' + p);
    const w = await page.evaluate(() => document.documentElement.scrollWidth);
    check(w <= 360, `/${p} fits 360 pixels, its wide tables scrolling in their own box (${w})`);
    await page.screenshot({ path: join(outDir, `${p}-360.png`), fullPage: true });
  }

  await submit('.signout button');
  await page.type('#name', 'Dana');
  await page.type('#pin', '1111');
  r = await submit('form[action="/signin"] button');
  check(r.status() === 403 && (await text()).includes('That name and PIN do not match.'), 'a wrong PIN is refused in words');
  await audit('wrong PIN');

  // The pool master sets a password and locks the week's entry screen: the week is refused,
  // whatever a form sends.
  await stop();
  writeTextRecord('user.dat', 1, 25, 'boss');  // an older file's password in clear text
  writeTextRecord('pool.dat', 6 * (Number(week) - 1) + 3 + 1, 50, '1');
  base = await start();
  await go('/');
  await page.type('#name', 'Dana');
  await page.type('#pin', '2468');
  await submit('form[action="/signin"] button');
  r = await go('/picks');
  check(r.status() === 409 && (await text()).includes('Too late to make your picks this week.'),
        'a locked week is refused in words');
  await audit('locked week');
  const sent = await page.evaluate(async () => {
    const token = document.querySelector('input[name=token]').value;  // the sign-out form's
    const body = new URLSearchParams({ token, action: 'submit', home: '30', visitor: '3' });
    for (let g = 0; g < 14; g++) body.append(`g${g}`, 'visitor');
    const resp = await fetch('/picks', { method: 'POST', body });
    return { status: resp.status, text: await resp.text() };
  });
  check(sent.status === 409 && sent.text.includes('Nothing was stored.'), 'picks sent to a locked week are refused');
  await go('/players');
  check(storedPicks !== '' && (await danasColumn()) === storedPicks, 'the stored entry is as it was (Player Summaries)');

  // A replayed season: Week 02 is current in the real week from Tuesday 5 January 2027.
  await stop();
  execFileSync(seasonTool, ['--replay-new', replay], { env: { ...process.env, ...fakeEnv('2027-01-05') } });
  writeFileSync(join(replay, 'webpins.txt'), 'oddsmith97 web pins 1\njoin yes\n');
  const files = () => Object.fromEntries(readdirSync(replay).map((f) => [f, readFileSync(join(replay, f)).toString('hex')]));
  const signIn = async () => {
    await go('/');
    await page.type('#name', 'Rita');
    await page.type('#pin', '1357');
    await submit('form[action="/signin"] button');
  };
  base = await start({ dir: replay, realDate: '2027-01-05' });
  await page.setViewport({ width: 1024, height: 900 });
  await go('/join');
  await page.type('#name', 'Rita');
  await page.type('#pin', '1357');
  await page.type('#pin2', '1357');
  await submit('button[type=submit]');
  const replayGames = (await page.$$('fieldset.game')).length;
  check(replayGames > 0 && (await page.$$('fieldset.locked')).length === 0, 'on Tuesday no game of the replay is locked');
  for (let g = 0; g < replayGames; g++) await page.click(`#g${g}h`);
  await page.type('#home', '24');
  await page.type('#visitor', '10');
  r = await submit('button[value=submit]');
  check(r.status() === 200 && (await text()).includes('Your picks are stored.'), 'the replay entry is stored on Tuesday');

  await stop();
  base = await start({ dir: replay, realDate: '2027-01-10' });  // Sunday: only Monday night is ahead
  await signIn();
  r = await go('/picks');
  const locked = await page.$$eval('fieldset.locked', (fs) => fs.map((f) => Number(f.querySelector('input[type=radio]').name.slice(1))));
  const disabled = await page.$$eval('input[type=radio][disabled]', (e) => e.length);
  const described = await page.$$eval('fieldset.locked', (fs) => fs.every((f) =>
    document.getElementById(f.getAttribute('aria-describedby'))?.textContent === 'locked: this game has started'));
  check(r.status() === 200 && locked.length > 0 && locked.length === replayGames && disabled === 2 * locked.length,
        `on Sunday the started games show locked, their buttons disabled (${locked.length} of ${replayGames})`);
  check(described && (await text()).includes('locked: this game has started'), 'each locked game says so in words, to a screen reader too');
  await audit('pick page with locked games');
  await page.setViewport({ width: 360, height: 740 });
  await go('/picks');
  check((await page.evaluate(() => document.documentElement.scrollWidth)) <= 360, 'the pick page with locked games fits 360 pixels');
  await page.screenshot({ path: join(outDir, 'picks-locked-360.png'), fullPage: true });
  await page.setViewport({ width: 1024, height: 900 });

  const before = files();
  const forged = await page.evaluate(async (n) => {
    const token = document.querySelector('form[action="/picks"] input[name=token]').value;
    const body = new URLSearchParams({ token, action: 'submit', home: '24', visitor: '10' });
    for (let g = 0; g < n; g++) body.append(`g${g}`, g === 0 ? 'visitor' : 'home');
    const resp = await fetch('/picks', { method: 'POST', body });
    return { status: resp.status, text: await resp.text() };
  }, replayGames);
  check(forged.status === 409 && forged.text.includes('These games are locked and cannot be changed') &&
        forged.text.includes('Nothing was stored.'), 'a forged form that changes a started game is refused in words');
  check(JSON.stringify(files()) === JSON.stringify(before), "the refused form wrote nothing (every file's bytes)");
  await go('/picks');
  await page.$eval('#home', (e) => { e.value = ''; });
  await page.type('#home', '27');
  r = await submit('button[value=submit]');
  check(r.status() === 200 && (await text()).includes('Your picks are stored.'), "the page's own Submit keeps the started games' picks");

  await stop();
  base = await start({ dir: replay, realDate: '2027-01-11' });  // Monday: every game has started
  await signIn();
  r = await go('/picks');
  check(r.status() === 409 && (await text()).includes('every game of it has started'), 'on Monday the week takes no entry, in words');
  await audit('every game started');
} finally {
  await browser.close();
  await stop();
  rmSync(season, { recursive: true, force: true });
  rmSync(replayRoot, { recursive: true, force: true });
  rmSync(runtime, { recursive: true, force: true });
}
if (failures) {
  console.log(`${failures} check(s) failed`);
  process.exit(1);
}
console.log('all checks passed');
