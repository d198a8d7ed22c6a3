// SPDX-FileCopyrightText: 2026 The turing-markov developers
// SPDX-License-Identifier: GPL-3.0-or-later

/* Waits for a top-level window whose title contains TEXT to be mapped on the
 * display, then prints the time (CLOCK_REALTIME, milliseconds) it saw the map
 * and exits 0; exits 1 after TIMEOUT seconds. Listening for the map event
 * instead of polling keeps the measure sharp on a loaded machine.
 * Prints "ready" on standard error once it listens.
 * Usage: wait_mapped TEXT [TIMEOUT] */
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>

static long long now_ms(void) {
  struct timespec t;
  clock_gettime(CLOCK_REALTIME, &t);
  return (long long)t.tv_sec * 1000 + t.tv_nsec / 1000000;
}

static int title_has(Display* d, Window w, const char* text) {
  Atom name = XInternAtom(d, "_NET_WM_NAME", False);
  Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* value = NULL;
  int found = 0;
  if (XGetWindowProperty(d, w, name, 0, 1024, False, utf8, &type, &format, &count, &after, &value) == Success &&
      value != NULL) {
    found = strstr((const char*)value, text) != NULL;
    XFree(value);
  }
  if (!found) {
    char* plain = NULL;
    if (XFetchName(d, w, &plain) && plain != NULL) {
      found = strstr(plain, text) != NULL;
      XFree(plain);
    }
  }
  return found;
}

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  const char* text = argv[1];
  const int timeout_ms = (argc > 2 ? atoi(argv[2]) : 10) * 1000;
  Display* d = XOpenDisplay(NULL);
  if (d == NULL) return 2;
  Window root = DefaultRootWindow(d);
  XSelectInput(d, root, SubstructureNotifyMask);
  XSync(d, False);
  fputs("ready\n", stderr);
  const long long end = now_ms() + timeout_ms;
  for (;;) {
    while (XPending(d) > 0) {
      XEvent e;
      XNextEvent(d, &e);
      if (e.type == MapNotify && title_has(d, e.xmap.window, text)) {
        printf("%lld\n", now_ms());
        return 0;
      }
    }
    const long long left = end - now_ms();
    if (left <= 0) return 1;
    struct pollfd p = {ConnectionNumber(d), POLLIN, 0};
    poll(&p, 1, (int)left);
  }
}
