// The shared output path rules: directory mode, the folder a picker starts in, trailing
// separators and inserting at the caret, with both kinds of separator.
import { describe, expect, it } from 'vitest';
import { folderToStartIn, insertAtCaret, isDirectoryMode, trimTrailingSeparators } from './outputPath';

describe('isDirectoryMode', () => {
  it.each([
    ['', false],
    ['/out', true],
    ['/out/', true],
    ['/out/%C', true],
    ['/out/chat.html', false],
    ['/my.folder/out', true],
    ['/my.folder/out/', true],
    ['C:\\exports\\chat.txt', false],
    ['C:\\exports.old\\day', true],
    ['C:\\exports\\', true],
    ['chat.json', false],
    ['notes', true],
    ['/out/archive.', false],
  ])('%j → %s', (path, expected) => {
    expect(isDirectoryMode(path)).toBe(expected);
  });
});

describe('trimTrailingSeparators', () => {
  it.each([
    ['/out', '/out'],
    ['/out/', '/out'],
    ['/out//\\', '/out'],
    ['C:\\exports\\', 'C:\\exports'],
    ['/', '/'],
    ['\\', '\\'],
    ['///', '/'],
    ['', ''],
    ['a/b/c.txt', 'a/b/c.txt'],
  ])('%j → %j', (path, expected) => {
    expect(trimTrailingSeparators(path)).toBe(expected);
  });
});

describe('folderToStartIn', () => {
  it.each([
    ['', ''],
    ['/home/ada/out', '/home/ada/out'],
    ['/home/ada/out///', '/home/ada/out'],
    ['/home/ada/out/chat.html', '/home/ada/out'],
    ['/home/ada/out/%C.html', '/home/ada/out'],
    ['/chat.html', '/'],
    ['/', '/'],
    ['chat.html', ''],
    ['C:\\exports\\chat.txt', 'C:\\exports'],
    ['C:\\exports\\day\\', 'C:\\exports\\day'],
    ['D:/mixed\\dir/file.csv', 'D:/mixed\\dir'],
  ])('%j → %j', (path, expected) => {
    expect(folderToStartIn(path)).toBe(expected);
  });
});

describe('insertAtCaret', () => {
  it.each([
    { value: '/out/', start: 5, end: 5, text: '%C', expected: '/out/%C', caret: 7 },
    { value: '/out/.html', start: 5, end: 5, text: '%G', expected: '/out/%G.html', caret: 7 },
    { value: '/out/old.html', start: 5, end: 8, text: '%C', expected: '/out/%C.html', caret: 7 },
    { value: '/out', start: null, end: null, text: '%%', expected: '/out%%', caret: 6 },
    { value: '', start: 0, end: 0, text: '%d', expected: '%d', caret: 2 },
  ])('$value at $start..$end with $text', ({ value, start, end, text, expected, caret }) => {
    expect(insertAtCaret(value, start, end, text)).toEqual({ value: expected, caret });
  });
});
