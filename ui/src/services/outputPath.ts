// The output path rules the export and settings screens share: directory mode, the folder a picker
// starts in, trailing separators, and inserting a template variable at the caret. Both "/" and
// "\" count as separators, whatever the platform, so a pasted Windows path reads the same.

const SEPARATORS = /[/\\]/;
const TRAILING_SEPARATORS = /[/\\]+$/;

function lastSeparator(path: string): number {
  return Math.max(path.lastIndexOf('/'), path.lastIndexOf('\\'));
}

/** A path names a folder when it is not empty and has no extension or ends with a separator. */
export function isDirectoryMode(path: string): boolean {
  if (!path) return false;
  if (SEPARATORS.test(path[path.length - 1]!)) return true;
  return path.lastIndexOf('.') <= lastSeparator(path);
}

/** The path without its trailing separators; a path made of separators only keeps one. */
export function trimTrailingSeparators(path: string): string {
  const trimmed = path.replace(TRAILING_SEPARATORS, '');
  return trimmed || path.slice(0, 1);
}

/**
 * The folder a picker opens in for a path: the folder itself in directory mode, otherwise the
 * part before the last separator ("/" when that is the first character, "" when there is none).
 */
export function folderToStartIn(path: string): string {
  if (!path) return '';
  if (isDirectoryMode(path)) return trimTrailingSeparators(path);
  const separator = lastSeparator(path);
  if (separator < 0) return '';
  return separator === 0 ? '/' : path.slice(0, separator);
}

/**
 * The field's text with `text` put in place of the selection (at the end when the field has no
 * caret), and the caret position just after it.
 */
export function insertAtCaret(
  value: string,
  selectionStart: number | null,
  selectionEnd: number | null,
  text: string,
): { value: string; caret: number } {
  const start = selectionStart ?? value.length;
  const end = Math.max(start, selectionEnd ?? start);
  return { value: value.slice(0, start) + text + value.slice(end), caret: start + text.length };
}
