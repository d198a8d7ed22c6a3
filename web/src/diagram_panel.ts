// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The state diagram beside the Turing page's program, as the desktop's diagram
// window: drawn by the core from the page's Graphviz layout, following the run
// (the current state, the last step's edge), zoomed with +/- or Ctrl+wheel,
// scrolled, a state's comment as the tooltip of its circle. Only the part in
// view is drawn, so a large diagram costs what it shows.
import type { Core, DiagramHighlight, StateDiagram, TuringSession } from '@core/core.mjs';
import { TX } from './core_texts';
import { painterFor, sizeCanvas } from './painter';
import { diagramBytes, diagramFileName, diagramFormats } from './diagram_downloads';
import { download } from './storage';

// As the desktop's window: the diagram fits the view until the user zooms,
// never larger than 1.5; each zoom step is a quarter larger or smaller.
const zoomStep = 1.25, smallestScale = 0.1, largestScale = 4, largestFit = 1.5;
const margin = 10;  // the picture's white border, in pixels
const none: DiagramHighlight = { state: 0, from: 0, to: 0, column: 0 };

export class DiagramPanel {
  readonly element = document.createElement('aside');
  private readonly view = document.createElement('div');
  private readonly sizer = document.createElement('div');
  private readonly canvas = document.createElement('canvas');
  private readonly note = document.createElement('p');
  private readonly painter = painterFor(this.canvas);
  private diagram: StateDiagram | null = null;
  private dot = '';
  private scaleNow = 1;
  private fit = true;
  private fontSize = 10;
  private highlight = none;
  private layingOut: Promise<void> | null = null;
  private frame = 0;  // the frame a drawing waits for, 0 for none
  private revealing = false;
  private returnFocus: HTMLElement | null = null;  // the run moved: the current state to be scrolled into view

  constructor(private readonly core: Core, private readonly session: TuringSession, private readonly fileName: () => string) {
    const panel = this.element;
    panel.id = 'diagram';
    panel.className = 'diagram-panel';
    panel.hidden = true;
    panel.setAttribute('aria-label', TX.turing.DiagramCaption);
    const header = document.createElement('header');
    const caption = document.createElement('span');
    caption.className = 'caption';
    caption.textContent = TX.turing.DiagramCaption;
    header.append(caption);
    const button = (text: string, hint: string, act: () => void) => {
      const b = document.createElement('button');
      b.textContent = text;
      b.title = hint;
      b.setAttribute('aria-label', hint);
      b.addEventListener('click', act);
      header.append(b);
      return b;
    };
    button('−', TX.turing.DiagramZoomOut, () => this.zoom(-1)).dataset.zoom = 'out';
    button('+', TX.turing.DiagramZoomIn, () => this.zoom(1)).dataset.zoom = 'in';
    for (const format of diagramFormats)
      button(format.toUpperCase(), TX.turing.DiagramDownloads + ' ' + format.toUpperCase(), () => void this.download(format))
        .dataset.format = format;
    button('×', TX.turing.DiagramClose, () => this.close()).className = 'close';
    this.view.className = 'diagram-view';
    this.view.tabIndex = 0;
    this.canvas.setAttribute('role', 'img');
    this.canvas.setAttribute('aria-label', TX.turing.DiagramCaption);
    this.sizer.className = 'diagram-sizer';
    this.sizer.append(this.canvas);
    this.view.append(this.sizer);
    this.note.className = 'diagram-note';
    panel.append(header, this.note, this.view);

    this.view.addEventListener('scroll', () => this.draw());
    this.view.addEventListener('wheel', (e) => {
      if (!e.ctrlKey) return;
      e.preventDefault();
      const view = this.view.getBoundingClientRect();
      this.zoom(e.deltaY < 0 ? 1 : -1, e.clientX - view.left, e.clientY - view.top);
    }, { passive: false });
    this.canvas.addEventListener('mousemove', (e) => {
      const node = this.diagram?.nodeAt(this.scale(), this.view.scrollLeft + e.offsetX, this.view.scrollTop + e.offsetY);
      this.canvas.title = node?.comment ?? '';
    });
    // The panel's keys stay in it: Esc and F11 close it, + and - zoom.
    panel.addEventListener('keydown', (e) => {
      if (e.key === 'Escape' || e.key === 'F11') this.close();
      else if (e.key === '+' || e.key === '=') this.zoom(1);
      else if (e.key === '-') this.zoom(-1);
      else return;
      e.preventDefault();
      e.stopPropagation();
    });
    new ResizeObserver(() => (this.fit ? this.rescale(this.fittingScale()) : this.draw())).observe(this.view);
    this.makeMovable(header);
  }

  isOpen(): boolean {
    return !this.element.hidden;
  }

  async toggle(): Promise<void> {
    if (this.isOpen()) return this.close();
    this.returnFocus = document.activeElement instanceof HTMLElement ? document.activeElement : null;
    this.element.hidden = false;
    this.view.focus();
    this.follow();
    await this.layingOut;
  }

  close(): void {
    this.element.hidden = true;
    // The focus goes back where it was when the diagram opened.
    if (this.element.contains(document.activeElement)) this.returnFocus?.focus();
  }

  // After the program changed or the run moved: a new layout when the
  // program's diagram is not the one shown, then the run's place in it. The
  // place is taken at once; the picture is drawn once a frame, so a run of
  // many steps in one go draws only where it ends.
  follow(): void {
    if (!this.isOpen()) return;
    // The program does not change while it runs.
    if (!this.session.running() || !this.diagram) {
      const diagram = new this.core.StateDiagram(this.session);
      const dot = diagram.dot();
      if (dot === this.dot) {
        diagram.delete();
      } else {
        this.diagram?.delete();
        this.diagram = null;
        this.dot = dot;
        this.layingOut = this.layOut(diagram, dot).then(() => this.follow());
      }
    }
    const h = (this.highlight = this.core.diagramHighlight(this.session));
    this.element.dataset.state = String(h.state);
    this.element.dataset.edge = h.from ? `${h.from}>${h.to}:${h.column}` : '';
    this.revealing = true;
    this.draw();
  }

  private async layOut(diagram: StateDiagram, dot: string): Promise<void> {
    this.note.textContent = TX.turing.DiagramLoading;
    this.note.hidden = false;
    delete this.element.dataset.ready;
    try {
      const { layOut } = await import('./diagram_engine');
      const refusal = diagram.place(await layOut(dot));
      if (refusal !== null) throw new Error(refusal);
    } catch (error) {
      diagram.delete();
      this.note.textContent = TX.turing.DiagramNotBuilt + String((error as Error).message ?? error);
      return;
    }
    if (dot !== this.dot) return diagram.delete();  // a newer program took its place
    this.diagram = diagram;
    this.note.hidden = true;
    this.element.dataset.ready = 'true';
    this.rescale(this.fit ? this.fittingScale() : this.scaleNow);
  }

  private scale(): number {
    return this.scaleNow;
  }

  // The largest scale at which the whole diagram shows in the view.
  private fittingScale(): number {
    const laidOut = this.diagram;
    if (!laidOut) return 1;
    const width = (laidOut.width(1) - 2 * margin), height = (laidOut.height(1) - 2 * margin);
    if (width <= 0 || height <= 0) return 1;
    const fit = Math.min((this.view.clientWidth - 2 * margin) / width, (this.view.clientHeight - 2 * margin) / height);
    return Math.max(smallestScale, Math.min(largestFit, fit));
  }

  private rescale(scale: number): void {
    if (!this.diagram) return;
    this.scaleNow = Math.max(smallestScale, Math.min(largestScale, scale));
    this.element.dataset.scale = this.scaleNow.toFixed(3);
    this.fontSize = this.diagram.fontSize(this.painter, this.scaleNow);
    this.sizer.style.width = `${this.diagram.width(this.scaleNow)}px`;
    this.sizer.style.height = `${this.diagram.height(this.scaleNow)}px`;
    this.draw();
  }

  // Zooms by steps about a point of the view (its middle by default), which
  // keeps the part of the drawing under it.
  private zoom(steps: number, atX = this.view.clientWidth / 2, atY = this.view.clientHeight / 2): void {
    if (!this.diagram) return;
    const v = this.view, old = this.scaleNow;
    const x = (v.scrollLeft + atX - margin) / old, y = (v.scrollTop + atY - margin) / old;
    this.fit = false;
    this.rescale(old * zoomStep ** steps);
    v.scrollLeft = x * this.scaleNow + margin - atX;
    v.scrollTop = y * this.scaleNow + margin - atY;
    this.draw();
  }

  // The window moves with its title bar dragged, as a window does.
  private makeMovable(bar: HTMLElement): void {
    bar.addEventListener('pointerdown', (e) => {
      if (e.target !== bar && !(e.target as HTMLElement).classList.contains('caption')) return;
      const panel = this.element, start = panel.getBoundingClientRect();
      const dx = e.clientX - start.left, dy = e.clientY - start.top;
      bar.setPointerCapture(e.pointerId);
      const move = (m: PointerEvent) => {
        panel.style.left = `${Math.max(0, Math.min(window.innerWidth - 80, m.clientX - dx))}px`;
        panel.style.top = `${Math.max(0, Math.min(window.innerHeight - 40, m.clientY - dy))}px`;
        panel.style.right = 'auto';
      };
      const end = () => {
        bar.removeEventListener('pointermove', move);
        bar.removeEventListener('pointerup', end);
      };
      bar.addEventListener('pointermove', move);
      bar.addEventListener('pointerup', end);
    });
  }

  // The current state scrolled into view when it is out of it.
  private reveal(state: number): void {
    const box = state ? this.diagram?.nodeBounds(state, this.scale()) : null;
    if (!box) return;
    const v = this.view;
    if (box.left < v.scrollLeft || box.right > v.scrollLeft + v.clientWidth)
      v.scrollLeft = (box.left + box.right) / 2 - v.clientWidth / 2;
    if (box.top < v.scrollTop || box.bottom > v.scrollTop + v.clientHeight)
      v.scrollTop = (box.top + box.bottom) / 2 - v.clientHeight / 2;
  }

  // The part in view, on a canvas the size of the view that moves with the
  // scroll, in the next frame.
  private draw(): void {
    if (this.frame) return;
    this.frame = requestAnimationFrame(() => {
      this.frame = 0;
      this.paint();
    });
  }

  private paint(): void {
    if (!this.diagram || !this.isOpen()) return;
    const v = this.view;
    // The view's size is read here, once a frame, not after every step.
    if (this.revealing) {
      this.revealing = false;
      const state = this.highlight.state;
      this.reveal(state);
      // Where the current state's circle is in the view, for a pointer (and a test) to find it.
      const box = state ? this.diagram.nodeBounds(state, this.scale()) : null;
      this.element.dataset.stateBox = box
        ? [box.left - v.scrollLeft, box.top - v.scrollTop, box.right - v.scrollLeft, box.bottom - v.scrollTop].join(',') : '';
    }
    const width = Math.min(v.clientWidth, this.diagram.width(this.scale()));
    const height = Math.min(v.clientHeight, this.diagram.height(this.scale()));
    if (width <= 0 || height <= 0) return;
    sizeCanvas(this.canvas, width, height);
    this.canvas.style.left = `${v.scrollLeft}px`;
    this.canvas.style.top = `${v.scrollTop}px`;
    this.diagram.draw(this.painter, width, height, this.highlight, this.scale(), this.fontSize, v.scrollLeft, v.scrollTop);
  }

  private async download(format: 'dot' | 'svg' | 'png'): Promise<void> {
    if (!this.dot) return;
    download(diagramFileName(this.fileName() || 'diagram.trn', format), await diagramBytes(this.dot, format));
  }
}
