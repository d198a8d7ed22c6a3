// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A program's state diagram downloaded as the checker's "diagram" writes it:
// the DOT text byte for byte (the core writes it), SVG by the page's Graphviz
// from that text, PNG drawn from the SVG at Graphviz's 96 dots per inch.
import type { Core } from '@core/core.mjs';
import { TX } from './core_texts';
import { message } from './dialogs';
import { download } from './storage';

export type DiagramFormat = 'dot' | 'svg' | 'png';
export const diagramFormats: DiagramFormat[] = ['dot', 'svg', 'png'];

// "003_add_unary.trn" gives "003_add_unary.svg".
export function diagramFileName(program: string, format: DiagramFormat): string {
  const dot = program.lastIndexOf('.');
  return (dot > 0 ? program.slice(0, dot) : program || 'diagram') + '.' + format;
}

// A picture of width × height points (its viewBox: the width and height
// attributes are rounded) is Graphviz's PNG of as many pixels at 96 dots per
// inch, rounded as Graphviz rounds them.
export function pngSize(svg: string): { width: number; height: number } {
  const box = /<svg[^>]*\sviewBox="[\d.-]+ [\d.-]+ ([\d.]+) ([\d.]+)"/.exec(svg);
  const pixels = (points: string | undefined) => Math.round((Number(points ?? 0) * 96) / 72);
  return { width: pixels(box?.[1]), height: pixels(box?.[2]) };
}

async function pngOf(svg: string): Promise<Uint8Array> {
  const { width, height } = pngSize(svg);
  const url = URL.createObjectURL(new Blob([svg], { type: 'image/svg+xml' }));
  try {
    const image = new Image(width, height);
    image.src = url;
    await image.decode();
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const ctx = canvas.getContext('2d')!;
    ctx.fillStyle = '#ffffff';
    ctx.fillRect(0, 0, width, height);
    ctx.drawImage(image, 0, 0, width, height);
    const blob = await new Promise<Blob | null>((resolve) => canvas.toBlob(resolve, 'image/png'));
    return new Uint8Array(await blob!.arrayBuffer());
  } finally {
    URL.revokeObjectURL(url);
  }
}

// The diagram's bytes from its DOT text.
export async function diagramBytes(dot: string, format: DiagramFormat): Promise<Uint8Array> {
  if (format === 'dot') return new TextEncoder().encode(dot);
  const { renderSvg } = await import('./diagram_engine');
  const svg = await renderSvg(dot);
  return format === 'svg' ? new TextEncoder().encode(svg) : pngOf(svg);
}

// The diagram of a program file, downloaded; the checker's refusal as a message.
export async function downloadDiagram(core: Core, program: { name: string; bytes: Uint8Array },
  format: DiagramFormat): Promise<void> {
  const answer = core.diagramDot(program.bytes, program.name);
  if (answer.status !== 0) {
    await message(TX.turing.DiagramNotBuilt + answer.err.trimEnd(), 'error');
    return;
  }
  download(diagramFileName(program.name, format), await diagramBytes(answer.out, format));
}

// The teacher's page's section: the chosen program's diagram in the three formats.
export class DiagramDownloads {
  private readonly section = document.createElement('div');
  private program: { name: string; bytes: Uint8Array } | null = null;

  constructor(private readonly core: Core, parent: HTMLElement) {
    this.section.className = 'pick diagram-downloads';
    this.section.hidden = true;
    const label = document.createElement('span');
    label.className = 'label';
    label.textContent = TX.turing.DiagramDownloads;
    this.section.append(label);
    for (const format of diagramFormats) {
      const button = document.createElement('button');
      button.textContent = format.toUpperCase();
      button.dataset.format = format;
      button.addEventListener('click', () => this.program && void downloadDiagram(this.core, this.program, format));
      this.section.append(button);
    }
    parent.append(this.section);
  }

  // The program chosen; a Markov program has no state diagram.
  choose(program: { name: string; bytes: Uint8Array } | null): void {
    this.program = program && /\.trn$/i.test(program.name) ? program : null;
    this.section.hidden = !this.program;
  }
}
