// Lookup in a table that lacks keys: here the simplified Chinese table is replaced by one that
// holds a single text, as a table written before new keys were added would be.
import { describe, expect, it, vi } from 'vitest';
import { setLanguage, translate } from './index';

vi.mock('./locales/zh_CN.ts', () => ({ default: { 'common.cancel': '取消' } }));

describe('translate in a table that lacks keys', () => {
  it.each([
    ['common.cancel', undefined, '取消'],
    ['common.close', undefined, 'Close'],
    ['account.ok.connected', { name: 'Ann' }, 'Connected: Ann'],
    ['no.such.key', { name: 'Ann' }, 'no.such.key'],
  ] as const)('%s reads %j', async (key, values, expected) => {
    await setLanguage('zh_CN');
    expect(translate(key, values)).toBe(expected);
  });
});
