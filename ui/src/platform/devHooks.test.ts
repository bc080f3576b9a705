import { describe, expect, it } from 'vitest';
import { diagnose, diagnoseSettings, installDevHooks } from './devHooks';

function page(html: string): HTMLElement {
  document.body.innerHTML = '';
  const root = document.createElement('div');
  root.innerHTML = html;
  document.body.append(root);
  return root;
}

describe('the developer hooks', () => {
  it('lists the main area depth first, with paths, own texts and visibility', () => {
    const root = page(`
      <main class="el-main">
        <section class="home qb-card"><h3>Export</h3><p>Pick channels</p></section>
        <div style="display: none">hidden</div>
      </main>`);
    const records = diagnose(root);
    expect(records.map((record) => [record.path, record.text])).toEqual([
      ['section', 'Export'],
      ['section > h3', 'Export'],
      ['section > p', 'Pick channels'],
      ['div', 'hidden'],
    ]);
    expect(records[3]!.display).toBe('none');
    expect(records[0]).toMatchObject({ tag: 'section', cls: 'home qb-card' });
    expect(records[3]!.visible).toBe(false);
    expect(diagnose(page('<div>no main area</div>'))).toEqual([]);
  });

  it('names a nested element by the classes of its own level', () => {
    const root = page('<main class="el-main"><div class="a"><span class="b c">x</span></div></main>');
    expect(diagnose(root).map((record) => record.path)).toEqual(['div', 'div > span.b.c']);
  });

  it('sums up each settings card: title, groups of its own and rows', () => {
    const root = page(`
      <div class="opt-page">
        <section class="set-card"><h3> Export settings </h3>
          <div class="sub"><div class="sub-h"><span class="sub-t">Scope</span></div></div>
          <div class="sub"><div class="sub-h"><span class="sub-t">Output</span></div>
            <div class="set-row"><span class="k">Nested row</span></div></div>
        </section>
        <section class="set-card"><h3>Interface</h3>
          <div class="set-row"><span class="k">Theme</span></div>
          <div class="set-row"><label class="k">Interface language</label></div>
        </section>
        <section class="set-card"></section>
      </div>`);
    expect(diagnoseSettings(root)).toEqual([
      '0. Export settings [折叠组: Scope / Output]',
      '1. Interface [行: Theme / Interface language]',
      '2. (无标题)',
    ]);
  });

  it('puts both on the page', () => {
    document.body.innerHTML = '';
    installDevHooks(window);
    expect(window.__qbDiag?.()).toEqual([]);
    expect(window.__qbSettings?.()).toEqual([]);
  });
});
