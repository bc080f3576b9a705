// The notice for typed text that is no id, in the marks and the list of the interface language.
import { afterEach, describe, expect, it } from 'vitest';
import { setLanguage } from '../../i18n';
import { notIdsText } from './notIds';

describe('notIdsText', () => {
  afterEach(async () => {
    await setLanguage('en');
  });

  it.each([
    ['en', ['abc'], '“abc” is not a channel ID'],
    ['en', ['abc', '12', 'x'], '“abc”, “12”, and “x” are not channel IDs'],
    ['de', ['abc', '12'], '„abc“ und „12“ sind keine Kanal-IDs'],
    ['ja', ['abc', '12'], '「abc」、「12」はチャンネル ID ではありません'],
    ['ru', ['abc'], '«abc» — не ID канала'],
  ])('in %s for %j reads %j', async (code, pieces, expected) => {
    await setLanguage(code);
    expect(notIdsText(pieces)).toBe(expected);
  });
});
