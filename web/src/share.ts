// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program in a link: the fragment "#e=<emulator>&p=<data>&n=<name>" holds
// the program file's bytes as "Записать" writes them, deflated (raw) and in
// base64url, with its file name; and the task a link names with "?task=".
import type { Emulator } from '@core/core.mjs';

// The checker refuses a program file over 1 MiB as damaged; a link may hold no more.
export const maxProgramBytes = 1 << 20;

const extensions: Record<Emulator, string> = { turing: '.trn', markov: '.mar' };

export interface LinkedProgram { emulator: Emulator; name: string; bytes: Uint8Array }

function toBase64Url(bytes: Uint8Array): string {
  let binary = '';
  for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

function fromBase64Url(text: string): Uint8Array | null {
  if (!/^[A-Za-z0-9_-]*$/.test(text) || text.length % 4 === 1) return null;
  const binary = atob(text.replace(/-/g, '+').replace(/_/g, '/'));
  return Uint8Array.from(binary, (c) => c.charCodeAt(0));
}

async function deflate(bytes: Uint8Array): Promise<Uint8Array> {
  const stream = new Blob([bytes as BlobPart]).stream().pipeThrough(new CompressionStream('deflate-raw'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// The inflated bytes, or null when they are not deflate data or would pass
// the cap: reading stops there, so a small link cannot fill the memory.
async function inflate(bytes: Uint8Array): Promise<Uint8Array | null> {
  const reader = new Blob([bytes as BlobPart]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const parts: Uint8Array[] = [];
  let size = 0;
  try {
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > maxProgramBytes) {
        void reader.cancel().catch(() => {});
        return null;
      }
      parts.push(value);
    }
  } catch {
    return null;
  }
  const out = new Uint8Array(size);
  let at = 0;
  for (const part of parts) {
    out.set(part, at);
    at += part.length;
  }
  return out;
}

export async function programLink(base: string, emulator: Emulator, name: string, bytes: Uint8Array): Promise<string> {
  const fragment = new URLSearchParams({ e: emulator, p: toBase64Url(await deflate(bytes)) });
  if (name) fragment.set('n', name);
  return base.replace(/#.*$/, '') + '#' + fragment.toString();
}

// What a link's fragment holds: nothing when it holds no program, 'damaged'
// (with the name given, for the message) when what it holds cannot be a
// program file of one of the emulators, else the program.
export async function programOfFragment(hash: string): Promise<LinkedProgram | { damaged: string } | null> {
  const fields = new URLSearchParams(hash.replace(/^#/, ''));
  const data = fields.get('p');
  if (data === null) return null;
  const name = fields.get('n') ?? '';
  const emulator = fields.get('e');
  const damaged = { damaged: name };
  if (emulator !== 'turing' && emulator !== 'markov') return damaged;
  // A name is a file's name, in the emulator's extension, never a path.
  if (name !== '' && (/[\\/]/.test(name) || !name.toLowerCase().endsWith(extensions[emulator]))) return damaged;
  // Base64 of more than the cap's deflated size is refused before it is decoded.
  if (data.length > 2 * maxProgramBytes) return damaged;
  const deflated = fromBase64Url(data);
  const bytes = deflated && (await inflate(deflated));
  if (!bytes || bytes.length === 0) return damaged;
  return { emulator, name, bytes };
}
