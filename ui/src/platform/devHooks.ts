// Hooks for the developer console, installed by development builds only (main.ts): `__qbDiag()`
// lists the layout of the main area (where each element sits and whether it shows), and
// `__qbSettings()` sums up the settings screen's cards in one line each.

export interface LayoutRecord {
  path: string;
  tag: string;
  cls: string;
  text: string;
  x: number;
  y: number;
  w: number;
  h: number;
  display: string;
  visible: boolean;
}

const MAX_DEPTH = 6;
const TEXT_LENGTH = 40;

function ownText(element: Element): string {
  const only = element.childNodes.length === 1 ? element.firstChild : null;
  if (only?.nodeType === Node.TEXT_NODE) return (only.textContent ?? '').trim().slice(0, TEXT_LENGTH);
  return (element.querySelector('h3')?.textContent ?? '').trim().slice(0, TEXT_LENGTH);
}

function collect(parent: Element, depth: number, parentPath: string, records: LayoutRecord[]): void {
  for (const child of Array.from(parent.children)) {
    const tag = child.tagName.toLowerCase();
    const classes = Array.from(child.classList);
    const path = parentPath === '' ? tag : `${parentPath} > ${tag}${classes.length ? `.${classes.join('.')}` : ''}`;
    const box = child.getBoundingClientRect();
    const style = getComputedStyle(child);
    records.push({
      path,
      tag,
      cls: child.getAttribute('class') ?? '',
      text: ownText(child),
      x: Math.round(box.x),
      y: Math.round(box.y),
      w: Math.round(box.width),
      h: Math.round(box.height),
      display: style.display,
      visible: style.display !== 'none' && style.visibility !== 'hidden' && box.height > 0,
    });
    // Below, the path names each level by its tag alone.
    if (depth < MAX_DEPTH) collect(child, depth + 1, parentPath === '' ? tag : `${parentPath} > ${tag}`, records);
  }
}

/** The layout records of the main area, depth first; none without a main area. */
export function diagnose(root: ParentNode = document): LayoutRecord[] {
  const main = root.querySelector('.el-main');
  const records: LayoutRecord[] = [];
  if (main) collect(main, 0, '', records);
  return records;
}

/** One line per settings card: its number, title, collapsible groups and rows. */
export function diagnoseSettings(root: ParentNode = document): string[] {
  return Array.from(root.querySelectorAll('.opt-page > .set-card')).map((card, index) => {
    const title = card.querySelector('h3')?.textContent?.trim() || '(无标题)';
    const groups = Array.from(card.children)
      .filter((child) => child.classList.contains('sub'))
      .flatMap((sub) => Array.from(sub.querySelectorAll('.sub-t')).map((label) => label.textContent ?? ''));
    const rows = Array.from(card.children)
      .filter((child) => child.classList.contains('set-row'))
      .flatMap((row) => Array.from(row.querySelectorAll('.k')).map((label) => label.textContent ?? ''));
    let line = `${index}. ${title}`;
    if (groups.length) line += ` [折叠组: ${groups.join(' / ')}]`;
    if (rows.length) line += ` [行: ${rows.join(' / ')}]`;
    return line;
  });
}

declare global {
  interface Window {
    __qbDiag?: typeof diagnose;
    __qbSettings?: typeof diagnoseSettings;
  }
}

export function installDevHooks(target: Window = window): void {
  target.__qbDiag = () => diagnose(target.document);
  target.__qbSettings = () => diagnoseSettings(target.document);
}
