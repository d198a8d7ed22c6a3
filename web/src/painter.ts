// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of the core's canvas: the calls of web/web_canvas.cpp drawn
// on a 2D context, as the desktop's pictures draw them (Verdana, point sizes
// at 96 dots per inch, text placed by its top-left corner).
import type { Painter } from '@core/core.mjs';

const colour = (rgb: number) => '#' + rgb.toString(16).padStart(6, '0');
const fontOf = (size: number, bold: boolean) =>
  `${bold ? 'bold ' : ''}${Math.max(1, Math.round((size * 96) / 72))}px Verdana, "DejaVu Sans", sans-serif`;

export function painterFor(canvas: HTMLCanvasElement): Painter {
  const ctx = canvas.getContext('2d')!;
  // A run redraws after every step: the context's font and colours are set only
  // when they change, and each font's ascent is measured once. Resizing the
  // canvas resets its context, and with it what is kept here.
  let width = -1, height = -1, font = '', fill = '', stroke = '', lineWidth = -1;
  const ascents = new Map<string, number>();
  const fresh = () => {
    if (canvas.width === width && canvas.height === height) return;
    width = canvas.width;
    height = canvas.height;
    font = fill = stroke = '';
    lineWidth = -1;
  };
  const setFont = (size: number, bold: boolean) => {
    fresh();
    const f = fontOf(size, bold);
    if (f !== font) ctx.font = font = f;
    return f;
  };
  const setFill = (rgb: number) => {
    fresh();
    const c = colour(rgb);
    if (c !== fill) ctx.fillStyle = fill = c;
  };
  const setStroke = (rgb: number, w: number) => {
    fresh();
    const c = colour(rgb);
    if (c !== stroke) ctx.strokeStyle = stroke = c;
    if (w !== lineWidth) ctx.lineWidth = lineWidth = w;
  };
  const ascent = (size: number, bold: boolean) => {
    const f = setFont(size, bold);
    let a = ascents.get(f);
    if (a === undefined) ascents.set(f, (a = ctx.measureText('Hg').fontBoundingBoxAscent));
    return a;
  };
  return {
    // The outline lies inside the rectangle, as a pen of its width draws it there.
    rect(x1, y1, x2, y2, pen, penWidth, brush) {
      setFill(brush);
      ctx.fillRect(x1, y1, x2 - x1, y2 - y1);
      setStroke(pen, penWidth);
      const half = penWidth / 2;
      ctx.strokeRect(x1 + half, y1 + half, x2 - x1 - penWidth, y2 - y1 - penWidth);
    },
    fill(x1, y1, x2, y2, brush) {
      setFill(brush);
      ctx.fillRect(x1, y1, x2 - x1, y2 - y1);
    },
    line(x1, y1, x2, y2, pen, penWidth) {
      setStroke(pen, penWidth);
      const shift = penWidth % 2 === 1 ? 0.5 : 0;
      ctx.beginPath();
      ctx.moveTo(x1 + shift, y1 + shift);
      ctx.lineTo(x2 + shift, y2 + shift);
      ctx.stroke();
    },
    text(x, y, text, size, bold, color) {
      const top = ascent(size, bold);
      setFill(color);
      ctx.fillText(text, x, y + top);
    },
    clippedText(x1, y1, x2, y2, x, y, text, size, bold, color) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(x1, y1, x2 - x1, y2 - y1);
      ctx.clip();
      this.text(x, y, text, size, bold, color);
      ctx.restore();
      // restore() brings back the font and colours of before save().
      font = fill = stroke = '';
      lineWidth = -1;
    },
    textWidth(text, size, bold) {
      setFont(size, bold);
      return Math.round(ctx.measureText(text).width);
    },
    textHeight(size, bold) {
      setFont(size, bold);
      const m = ctx.measureText('Hg');
      // Whole pixels that hold the whole line: rounded down, lines stacked by
      // it would overlap and a row fitted by it would cut their glyphs.
      return Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
    },
  };
}

// Sizes a canvas's drawing surface; a resize clears it, as a new picture is blank.
export function sizeCanvas(canvas: HTMLCanvasElement, width: number, height: number): void {
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
}
