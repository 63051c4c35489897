// Draws the app icons (a red cricket ball with its seam on the pitch green) as PNG files,
// so no image has to be committed or fetched. Usage: node icons.mjs OUT_DIR
import { deflateSync } from 'node:zlib';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';

const kGreen = [11, 93, 59];
const kRed = [196, 30, 45];
const kSeam = [250, 240, 225];

const kCrcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = kCrcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const out = Buffer.alloc(12 + data.length);
  out.writeUInt32BE(data.length, 0);
  out.write(type, 4, 'latin1');
  data.copy(out, 8);
  out.writeUInt32BE(crc32(out.subarray(4, 8 + data.length)), 8 + data.length);
  return out;
}

// An RGBA image as PNG bytes: with a palette of its colours when it has at most 256 (the
// icons have a few dozen, and a byte a pixel compresses to about a third), else as RGBA.
export function encodePng(width, height, rgba) {
  const colours = new Map();
  for (let i = 0; i < rgba.length && colours.size <= 256; i += 4) {
    const colour = rgba.readUInt32BE(i);
    if (!colours.has(colour)) colours.set(colour, colours.size);
  }
  const indexed = colours.size <= 256;
  const pixel = indexed ? 1 : 4;
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  // 8 bits, palette or RGBA, deflate, no filter, no interlace
  header.set([8, indexed ? 3 : 6, 0, 0, 0], 8);
  const raw = Buffer.alloc((width * pixel + 1) * height);
  for (let y = 0; y < height; ++y) {
    const row = y * (width * pixel + 1);
    raw[row] = 0;
    if (!indexed) rgba.copy(raw, row + 1, y * width * 4, (y + 1) * width * 4);
    else for (let x = 0; x < width; ++x) raw[row + 1 + x] = colours.get(rgba.readUInt32BE((y * width + x) * 4));
  }
  const palette = [];
  if (indexed) {
    const entries = [...colours.keys()];
    palette.push(chunk('PLTE', Buffer.from(entries.flatMap((c) => [c >>> 24, (c >>> 16) & 0xff, (c >>> 8) & 0xff]))),
                 chunk('tRNS', Buffer.from(entries.map((c) => c & 0xff))));
  }
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header), ...palette,
                        chunk('IDAT', deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// The colour at a point of the unit square (0..1), or null outside the icon's shape.
// A maskable icon fills the square and keeps the ball inside the middle 80 %.
function shade(x, y, maskable) {
  const corner = 0.18;
  if (!maskable) {
    const dx = Math.max(corner - x, 0, x - (1 - corner));
    const dy = Math.max(corner - y, 0, y - (1 - corner));
    if (dx * dx + dy * dy > corner * corner) return null;
  }
  const radius = maskable ? 0.27 : 0.33;
  const cx = x - 0.5;
  const cy = y - 0.5;
  if (cx * cx + cy * cy > radius * radius) return kGreen;
  // The seam: two stitched lines along an arc whose centre lies off the ball, as it looks in
  // the hand.
  const arc = Math.hypot(cx + 1.1 * radius, cy + 0.35 * radius) - 1.3 * radius;
  if (Math.abs(Math.abs(arc) - radius * 0.09) < radius * 0.04) return kSeam;
  return kRed;
}

export function drawIcon(size, maskable) {
  const samples = 4;
  const rgba = Buffer.alloc(size * size * 4);
  for (let py = 0; py < size; ++py) {
    for (let px = 0; px < size; ++px) {
      let r = 0, g = 0, b = 0, a = 0;
      for (let sy = 0; sy < samples; ++sy) {
        for (let sx = 0; sx < samples; ++sx) {
          const colour = shade((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size, maskable);
          if (colour === null) continue;
          r += colour[0];
          g += colour[1];
          b += colour[2];
          a += 1;
        }
      }
      const o = (py * size + px) * 4;
      if (a > 0) rgba.set([Math.round(r / a), Math.round(g / a), Math.round(b / a)], o);
      rgba[o + 3] = Math.round((a / (samples * samples)) * 255);
    }
  }
  return encodePng(size, size, rgba);
}

// The icons the manifest names; the page's own tab and home screen icon is shown by the page.
export const kIcons = [
  { file: 'icon-192.png', size: 192, maskable: false, shownByPage: true },
  { file: 'icon-512.png', size: 512, maskable: false, shownByPage: false },
  { file: 'icon-maskable-512.png', size: 512, maskable: true, shownByPage: false },
];

export function writeIcons(dir) {
  mkdirSync(dir, { recursive: true });
  for (const icon of kIcons) writeFileSync(path.join(dir, icon.file), drawIcon(icon.size, icon.maskable));
}

if (process.argv[1] && import.meta.url === pathToFileURL(process.argv[1]).href) {
  if (process.argv.length !== 3) {
    process.stderr.write('usage: node icons.mjs OUT_DIR\n');
    process.exit(2);
  }
  writeIcons(process.argv[2]);
}
