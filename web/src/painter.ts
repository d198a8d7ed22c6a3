// The page's side of the core's canvas: the calls of web/web_canvas.cpp drawn
// on a 2D context, as the desktop's pictures draw them (Verdana, point sizes
// at 96 dots per inch, text placed by its top-left corner).
import type { Painter } from '@core/core.mjs';

const colour = (rgb: number) => '#' + rgb.toString(16).padStart(6, '0');
const font = (size: number, bold: boolean) =>
  `${bold ? 'bold ' : ''}${Math.max(1, Math.round((size * 96) / 72))}px Verdana, "DejaVu Sans", sans-serif`;

export function painterFor(canvas: HTMLCanvasElement): Painter {
  const ctx = canvas.getContext('2d')!;
  const ascent = (size: number, bold: boolean) => {
    ctx.font = font(size, bold);
    return ctx.measureText('Hg').fontBoundingBoxAscent;
  };
  return {
    // The outline lies inside the rectangle, as a pen of its width draws it there.
    rect(x1, y1, x2, y2, pen, penWidth, brush) {
      ctx.fillStyle = colour(brush);
      ctx.fillRect(x1, y1, x2 - x1, y2 - y1);
      ctx.strokeStyle = colour(pen);
      ctx.lineWidth = penWidth;
      const half = penWidth / 2;
      ctx.strokeRect(x1 + half, y1 + half, x2 - x1 - penWidth, y2 - y1 - penWidth);
    },
    fill(x1, y1, x2, y2, brush) {
      ctx.fillStyle = colour(brush);
      ctx.fillRect(x1, y1, x2 - x1, y2 - y1);
    },
    line(x1, y1, x2, y2, pen, penWidth) {
      ctx.strokeStyle = colour(pen);
      ctx.lineWidth = penWidth;
      const shift = penWidth % 2 === 1 ? 0.5 : 0;
      ctx.beginPath();
      ctx.moveTo(x1 + shift, y1 + shift);
      ctx.lineTo(x2 + shift, y2 + shift);
      ctx.stroke();
    },
    text(x, y, text, size, bold, color) {
      const top = ascent(size, bold);
      ctx.fillStyle = colour(color);
      ctx.fillText(text, x, y + top);
    },
    clippedText(x1, y1, x2, y2, x, y, text, size, bold, color) {
      ctx.save();
      ctx.beginPath();
      ctx.rect(x1, y1, x2 - x1, y2 - y1);
      ctx.clip();
      this.text(x, y, text, size, bold, color);
      ctx.restore();
    },
    textWidth(text, size, bold) {
      ctx.font = font(size, bold);
      return Math.round(ctx.measureText(text).width);
    },
    textHeight(size, bold) {
      ctx.font = font(size, bold);
      const m = ctx.measureText('Hg');
      return Math.round(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent);
    },
  };
}

// Sizes a canvas's drawing surface; a resize clears it, as a new picture is blank.
export function sizeCanvas(canvas: HTMLCanvasElement, width: number, height: number): void {
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
}
