// The rows a windowed list renders for a scroll position and view height.
import { describe, expect, it } from 'vitest';
import { visibleRange } from './rowWindow';

describe('the rendered window', () => {
  // Rows of 10 px, a view of 50 px, 2 rows of overscan on each side.
  it.each([
    ['at the top', 0, 1000, { start: 0, end: 7 }],
    ['scrolled to row 40', 400, 1000, { start: 38, end: 47 }],
    ['scrolled half a row', 405, 1000, { start: 38, end: 48 }],
    ['at the bottom', 9950, 1000, { start: 993, end: 1000 }],
    ['a short list', 0, 3, { start: 0, end: 3 }],
    ['an empty list', 0, 0, { start: 0, end: 0 }],
    // Scrolled past the end of a list that just got shorter: its last rows, not nothing.
    ['scrolled past a shortened list', 9950, 20, { start: 13, end: 20 }],
  ])('%s', (_case, scrollTop, count, expected) => {
    expect(visibleRange(scrollTop, 50, 10, count, 2)).toEqual(expected);
  });
});
