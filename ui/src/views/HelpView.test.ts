import { expect, test, vi } from 'vitest';
import { mount } from '@vue/test-utils';

vi.mock('../native', () => import('../testing/fakeNative'));
const { default: HelpView } = await import('./HelpView.vue');

function questions(wrapper: ReturnType<typeof mount>) {
  return wrapper.findAll('.question-button');
}

test('the first question starts open; questions open and close on their own', async () => {
  const wrapper = mount(HelpView);
  const buttons = questions(wrapper);
  expect(buttons.map((button) => button.attributes('aria-expanded'))).toEqual([
    'true',
    'false',
    'false',
    'false',
    'false',
  ]);
  await buttons[1]!.trigger('click');
  await buttons[0]!.trigger('click');
  expect(questions(wrapper).map((button) => button.attributes('aria-expanded'))).toEqual([
    'false',
    'true',
    'false',
    'false',
    'false',
  ]);
});

test('a jump opens its question, keeps the others open and highlights it', async () => {
  vi.useFakeTimers();
  Element.prototype.scrollIntoView = vi.fn();
  const wrapper = mount(HelpView);
  const pathLink = wrapper.findAll('button').find((button) => button.text() === 'Path variables')!;
  await pathLink.trigger('click');
  await vi.advanceTimersByTimeAsync(60);
  const expanded = questions(wrapper).map((button) => button.attributes('aria-expanded'));
  expect(expanded).toEqual(['true', 'false', 'true', 'false', 'false']);
  expect(Element.prototype.scrollIntoView).toHaveBeenCalledWith({ behavior: 'smooth', block: 'center' });
  expect(wrapper.findAll('.question')[2]!.classes()).toContain('highlighted');
  await vi.advanceTimersByTimeAsync(1400);
  expect(wrapper.findAll('.question')[2]!.classes()).not.toContain('highlighted');
  vi.useRealTimers();
});

test('"Open settings to troubleshoot" asks for the settings screen', async () => {
  const wrapper = mount(HelpView);
  await wrapper
    .findAll('button')
    .find((button) => button.text() === 'Open settings to troubleshoot')!
    .trigger('click');
  expect(wrapper.emitted('navigate')).toEqual([['settings']]);
});

test('answers keep their text and line breaks; the rows of a table are set in columns', () => {
  const wrapper = mount(HelpView);
  const answer = wrapper.find('#answer-format');
  expect(answer.findAll('.answer-text').map((text) => text.text())).toEqual([
    'Five formats, exactly matching Logwright:',
    'The exported HTML opens directly in a browser, with images and emoji rendered inline or linked.',
  ]);
  const cells = answer.findAll('.answer-table .cell').map((cell) => cell.text());
  expect(cells.filter((_, index) => index % 2 === 0)).toEqual(['Text', 'HTML (Dark)', 'HTML (Light)', 'CSV', 'JSON']);
  expect(cells[1]).toBe('plain text, best for quick reading');
  const variables = wrapper.find('#answer-output-path .answer-table');
  expect(variables.attributes('style')).toContain('repeat(4, max-content)');
  expect(variables.findAll('.cell').map((cell) => cell.text())).toHaveLength(12);
  expect(variables.find('.cell').text()).toBe('%C channel name');
  // Text without a table keeps its paragraphs.
  expect(wrapper.find('#answer-token-safety').text()).toContain('anyone.\n\nThis app');
});
