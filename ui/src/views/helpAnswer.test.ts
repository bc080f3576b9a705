// The help answers' tables in every language: the variables three rows of four, the formats five
// rows of two, so that no translation loses a column where its padding ran short.
import { describe, expect, it } from 'vitest';
import type { Messages } from '../i18n/locales/en';
import { answerBlocks } from './helpAnswer';

const modules = import.meta.glob<{ default: Messages }>(['../i18n/locales/*.ts'], { eager: true });
const tables = Object.entries(modules).map(
  ([file, module]) => [file.replace(/^.*\/|\.ts$/g, ''), module.default] as const,
);

function shapes(answer: string) {
  return answerBlocks(answer).map((block) =>
    'text' in block ? 'text' : block.rows.map((row) => row.length).join(','),
  );
}

describe('answerBlocks', () => {
  it('keeps text, and makes runs of spaced lines a table of cells', () => {
    expect(answerBlocks('Intro:\n\nA  one\nBB   two\n\nEnd\n\nmore')).toEqual([
      { text: 'Intro:' },
      {
        rows: [
          ['A', 'one'],
          ['BB', 'two'],
        ],
        columns: 2,
      },
      { text: 'End\n\nmore' },
    ]);
    expect(answerBlocks('one  two\n  three')).toEqual([{ rows: [['one', 'two']], columns: 2 }, { text: '  three' }]);
    expect(answerBlocks('plain')).toEqual([{ text: 'plain' }]);
  });

  it.each(tables)('%s: the variables and formats come as whole tables', (_code, table) => {
    expect(tables).toHaveLength(34);
    expect(shapes(table['help.faq.output-path.a'])).toEqual(['text', '4,4,4', 'text']);
    expect(shapes(table['help.faq.format.a'])).toEqual(['text', '2,2,2,2,2', 'text']);
    for (const key of ['help.faq.connect.a', 'help.faq.token-safety.a', 'help.faq.troubleshoot.a'] as const) {
      expect(shapes(table[key])).toEqual(['text']);
    }
  });
});
