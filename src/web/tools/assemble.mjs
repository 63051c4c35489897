// Puts the phone site together in one folder: the page, the game module, the icons, a
// version stamp and the service worker with the list of every file to keep offline.
// Usage: node assemble.mjs [--minify ESBUILD] OUT_DIR MODULE_FILE...
//   MODULE_FILE: the files of the built game module (the wrapper game.js, the emscripten
//   glue and the .wasm), copied beside the page.
//   --minify: this esbuild (Debian's) bundles the page's scripts into one file for the page
//   and one for the forecast's worker, the game module staying a file of its own that both
//   load, and its style sheets into one, and minifies them, the module's scripts and the style sheets: the same code without
//   its comments and spaces, in a few files, for a third of the bytes.
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { brotliCompressSync, constants as zlib, gzipSync } from 'node:zlib';
import { copyFileSync, mkdirSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { kIcons, writeIcons } from './icons.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const kPage = path.join(here, '..', 'page');
const kWorker = path.join(here, '..', 'sw', 'sw.js');

function fail(message) {
  process.stderr.write(`assemble: ${message}\n`);
  process.exit(2);
}

// Every file under `dir`, as paths relative to it with forward slashes, sorted.
function filesUnder(dir, prefix = '') {
  return readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const relative = prefix + entry.name;
    return entry.isDirectory() ? filesUnder(path.join(dir, entry.name), relative + '/') : [relative];
  }).sort();
}

function hashOf(dir, files) {
  const hash = createHash('sha256');
  for (const file of files) {
    hash.update(file).update('\0').update(readFileSync(path.join(dir, file))).update('\0');
  }
  return hash.digest('hex').slice(0, 16);
}

const args = process.argv.slice(2);
const esbuild = args[0] === '--minify' ? args.splice(0, 2)[1] : null;
const [out, ...modules] = args;
if (!out || modules.length === 0 || esbuild === '') {
  fail('usage: node assemble.mjs [--minify ESBUILD] OUT_DIR MODULE_FILE...');
}
for (const file of modules) {
  if (!statSync(file, { throwIfNoEntry: false })?.isFile()) fail(`no module file "${file}"`);
}
if (!modules.some((file) => path.basename(file) === 'game.js')) fail('the module needs its game.js');

// A fresh folder each time, so no file of an older build is left to be cached.
rmSync(out, { recursive: true, force: true });
mkdirSync(out, { recursive: true });
for (const file of filesUnder(kPage)) {
  mkdirSync(path.dirname(path.join(out, file)), { recursive: true });
  copyFileSync(path.join(kPage, file), path.join(out, file));
}
for (const file of modules) copyFileSync(file, path.join(out, path.basename(file)));
writeIcons(path.join(out, 'icons'));

// The game's build decides whether a saved match replays the same; the site's build names
// the offline cache.
const game = hashOf(out, modules.map((file) => path.basename(file)).sort());
writeFileSync(path.join(out, 'version.js'),
              `// Written by the build.\nexport const kBuild = ${JSON.stringify({ game })};\n`);

// Runs esbuild in the site's folder, minifying (and overwriting) what `options` name.
function runEsbuild(options) {
  try {
    execFileSync(esbuild, ['--minify', '--log-level=warning', '--allow-overwrite', ...options],
                 { cwd: out, stdio: ['ignore', 'inherit', 'inherit'] });
  } catch (error) {
    fail(`${esbuild} failed: ${error.message}`);
  }
}

// The scripts that start from the site's own files: the page's (index.html loads it) and the
// forecast's worker (forecast.js starts it), and the page's style sheets (page.css imports
// them). The game module is one both scripts load: game.js, with emscripten's loader bundled
// into it, beside dicecricket.wasm.
const kEntries = ['main.js', 'forecast-worker.js', 'page.css'];
const kShared = ['game.js'];
if (esbuild !== null) {
  runEsbuild(['--bundle', '--format=esm', '--outfile=game.js', 'game.js']);
  rmSync(path.join(out, 'dicecricket.mjs'));
  const meta = path.join(out, 'bundles.json');
  runEsbuild(['--bundle', '--format=esm', ...kShared.map((file) => `--external:./${file}`),
              `--metafile=${meta}`, '--outdir=.', ...kEntries]);
  // Every other script of the page is inside a bundle now.
  const bundled = new Set(Object.values(JSON.parse(readFileSync(meta, 'utf8')).outputs)
      .flatMap((output) => Object.keys(output.inputs)));
  rmSync(meta);
  for (const file of bundled) if (!kEntries.includes(file)) rmSync(path.join(out, file));
  const others = filesUnder(out).filter((file) => !kEntries.includes(file) && /\.(m?js|css)$/.test(file));
  for (const file of others) runEsbuild([`--outfile=${file}`, file]);
}
// The page's scripts are ES modules for node too (the tests import them); the browser never
// asks for this file, so it is left out of the offline copy.
const kModuleType = 'package.json';
writeFileSync(path.join(out, kModuleType), '{ "type": "module" }\n');
const assets = filesUnder(out).filter((file) => file !== kModuleType);
const site = hashOf(out, assets);
// The page is kept once, as './': every address of it is answered from there.
const integrity = (file) => `sha256-${createHash('sha256').update(readFileSync(path.join(out, file))).digest('base64')}`;
// The icons the page never shows (the manifest's large ones) are kept offline when the browser
// first asks for them, installing the app: a first visit does not download them.
const onRequest = new Set(kIcons.filter((icon) => !icon.shownByPage).map((icon) => `icons/${icon.file}`));
const entry = (file) => [file === 'index.html' ? './' : file, integrity(file)];
const listed = (files) => `[\n${files.map((file) => `  ${JSON.stringify(entry(file))}`).join(',\n')}\n]`;
const worker = readFileSync(kWorker, 'utf8')
    .replace("'@VERSION@'", JSON.stringify(site))
    .replace('/* @ASSETS@ */ []', listed(assets.filter((file) => !onRequest.has(file))))
    .replace('/* @ON_REQUEST@ */ []', listed(assets.filter((file) => onRequest.has(file))));
writeFileSync(path.join(out, 'sw.js'), worker);
// Every text file, the module and the service worker also as FILE.br and FILE.gz, which the
// server sends to a browser that takes them; they are the same files, so the offline list
// leaves them out. PNG files are compressed already.
const compressed = { '.br': (bytes) => brotliCompressSync(bytes, { params: {
                       [zlib.BROTLI_PARAM_QUALITY]: zlib.BROTLI_MAX_QUALITY,
                       [zlib.BROTLI_PARAM_SIZE_HINT]: bytes.length } }),
                     '.gz': (bytes) => gzipSync(bytes, { level: 9 }) };
for (const file of [...assets, 'sw.js'].filter((name) => !name.endsWith('.png'))) {
  const source = path.join(out, file);
  const bytes = readFileSync(source);
  for (const [suffix, compress] of Object.entries(compressed)) writeFileSync(source + suffix, compress(bytes));
}
process.stdout.write(`Site ${site}: ${assets.length + 1} files in ${out}\n`);
