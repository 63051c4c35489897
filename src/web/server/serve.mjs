// A small static file server for the phone page: `make web` and the browser tests use it.
// Usage: node serve.mjs ROOT [--host 127.0.0.1] [--port 8000]
// Prints "Serving ROOT on http://HOST:PORT/" once it listens (port 0 picks a free one, and the
// line tells which), and stops cleanly on SIGTERM or SIGINT.
import { createServer } from 'node:http';
import { createReadStream, promises as fs } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const kTypes = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.json': 'application/json',
  '.webmanifest': 'application/manifest+json',
  '.wasm': 'application/wasm',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.txt': 'text/plain; charset=utf-8',
};

function usage(message) {
  process.stderr.write(`serve: ${message}\nusage: node serve.mjs ROOT [--host H] [--port P]\n`);
  process.exit(2);
}

function parseArgs(argv) {
  const options = { root: null, host: '127.0.0.1', port: 8000 };
  for (let i = 0; i < argv.length; ++i) {
    const arg = argv[i];
    if (arg === '--host' || arg === '--port') {
      const value = argv[++i];
      if (value === undefined || value === '') usage(`${arg} needs a value`);
      if (arg === '--host') {
        options.host = value;
      } else {
        if (!/^\d{1,5}$/.test(value) || Number(value) > 65535) usage(`bad port "${value}"`);
        options.port = Number(value);
      }
    } else if (arg.startsWith('-')) {
      usage(`unknown option "${arg}"`);
    } else if (options.root === null) {
      options.root = arg;
    } else {
      usage(`unexpected argument "${arg}"`);
    }
  }
  if (options.root === null) usage('no folder to serve');
  return options;
}

// The file a request path names inside the root, or null when it would leave the root.
export function resolveInside(root, urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath.split('?')[0].split('#')[0]);
  } catch {
    return null;
  }
  if (decoded.includes('\0')) return null;
  if (decoded.endsWith('/')) decoded += 'index.html';
  const file = path.resolve(root, '.' + path.posix.normalize('/' + decoded));
  return file === root || file.startsWith(root + path.sep) ? file : null;
}

// The encodings the build writes beside each file (FILE.br, FILE.gz), smallest first.
export const kEncodings = [{ name: 'br', suffix: '.br' }, { name: 'gzip', suffix: '.gz' }];

// The encodings of kEncodings that an Accept-Encoding header takes, the most wanted first: a
// name's own q-value, else that of `*`; q=0 refuses. Equal weights keep the smaller first.
export function acceptedEncodings(header = '') {
  const weights = new Map();
  for (const part of String(header).split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';').map((p) => p.trim());
    if (name === '') continue;
    const q = params.find((p) => p.startsWith('q='));
    const weight = q === undefined ? 1 : Number(q.slice(2));
    weights.set(name, Number.isFinite(weight) ? weight : 0);
  }
  const weightOf = (name) => weights.get(name) ?? weights.get('*') ?? 0;
  return kEncodings.filter(({ name }) => weightOf(name) > 0)
      .sort((a, b) => weightOf(b.name) - weightOf(a.name));
}

// The build's copy of `file` (whose stat is `source`) in the most wanted encoding the browser
// takes, or null. A copy older than its file is not the file any more: it is passed over.
export async function encodedCopy(file, source, header) {
  for (const encoding of acceptedEncodings(header)) {
    const stat = await fs.stat(file + encoding.suffix).catch(() => null);
    if (stat?.isFile() && stat.mtimeMs >= source.mtimeMs) return { ...encoding, file: file + encoding.suffix, stat };
  }
  return null;
}

async function handle(root, request, response) {
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405, { Allow: 'GET, HEAD' }).end();
    return;
  }
  const file = resolveInside(root, request.url ?? '/');
  let stat = null;
  if (file !== null) stat = await fs.stat(file).catch(() => null);
  if (stat === null || !stat.isFile()) {
    response.writeHead(404, { 'Content-Type': 'text/plain; charset=utf-8' }).end('Not found\n');
    return;
  }
  // The build's compressed copy beside the file, for a browser that takes it.
  const encoded = await encodedCopy(file, stat, request.headers['accept-encoding']);
  const sent = encoded?.stat ?? stat;
  // The service worker keeps the offline copy; the network copy is always checked, and a
  // copy the browser already holds is not sent again.
  const etag = `"${sent.size.toString(16)}-${Math.floor(sent.mtimeMs).toString(16)}${encoded ? `-${encoded.name}` : ''}"`;
  const headers = { 'Cache-Control': 'no-cache', ETag: etag, 'X-Content-Type-Options': 'nosniff',
                    Vary: 'Accept-Encoding' };
  if (request.headers['if-none-match'] === etag) {
    response.writeHead(304, headers).end();
    return;
  }
  response.writeHead(200, {
    ...headers,
    'Content-Type': kTypes[path.extname(file)] ?? 'application/octet-stream',
    'Content-Length': sent.size,
    ...(encoded ? { 'Content-Encoding': encoded.name } : {}),
  });
  if (request.method === 'HEAD') {
    response.end();
    return;
  }
  createReadStream(encoded?.file ?? file).on('error', () => response.destroy()).pipe(response);
}

async function main() {
  const options = parseArgs(process.argv.slice(2));
  const root = await fs.realpath(options.root).catch(() => usage(`no folder "${options.root}"`));
  const server = createServer((request, response) => {
    handle(root, request, response).catch(() => response.destroy());
  });
  server.on('error', (error) => {
    process.stderr.write(`serve: ${error.message}\n`);
    process.exit(1);
  });
  server.listen(options.port, options.host, () => {
    const { port } = server.address();
    const host = options.host.includes(':') ? `[${options.host}]` : options.host;
    process.stdout.write(`Serving ${options.root} on http://${host}:${port}/\n`);
  });
  // A browser keeps its connections open for the next request: they are cut, not waited for.
  const stop = () => {
    server.close(() => process.exit(0));
    server.closeAllConnections();
  };
  process.on('SIGTERM', stop);
  process.on('SIGINT', stop);
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) main();
