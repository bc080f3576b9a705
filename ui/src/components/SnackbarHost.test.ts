// The snackbar on screen: the service's message inside the labelled notification region, its kind
// and its action, a replacing message, and Escape, which dismisses it only from inside it.
import { afterEach, beforeEach, expect, it, vi } from 'vitest';
import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import SnackbarHost from './SnackbarHost.vue';
import { useSnackbar } from '../services/snackbar';

let wrapper: VueWrapper | null = null;
const { state, show, hide } = useSnackbar();

function region(): HTMLElement {
  const found = document.body.querySelector<HTMLElement>('[role="region"][aria-label="Notifications"]');
  if (!found) throw new Error('no notification region');
  return found;
}

function shown(): HTMLElement | null {
  return region().querySelector<HTMLElement>('.snackbar');
}

beforeEach(() => {
  wrapper = mount(SnackbarHost, { attachTo: document.body });
});

afterEach(() => {
  hide();
  wrapper?.unmount();
  wrapper = null;
  document.body.innerHTML = '';
});

it('shows the message with its kind and its action in the notification region', async () => {
  const install = { label: 'Update', run: vi.fn() };
  show('Version 1.0.6 is available', 'warn', install, 12000);
  await flushPromises();
  expect(shown()?.textContent).toContain('Version 1.0.6 is available');
  expect(shown()?.classList.contains('warn')).toBe(true);
  const button = shown()!.querySelector('button')!;
  expect(button.textContent?.trim()).toBe('Update');
  button.click();
  await flushPromises();
  expect(install.run).toHaveBeenCalledTimes(1);
  // Pressing the action runs it; the message stays until its time is up.
  expect(state.visible).toBe(true);
  expect(shown()).not.toBeNull();
});

it('shows one message at a time: a new one replaces the shown one', async () => {
  show('first', 'ok');
  await flushPromises();
  show('second');
  await flushPromises();
  const messages = region().querySelectorAll('.snackbar');
  expect(messages).toHaveLength(1);
  expect(messages[0]!.textContent).toContain('second');
  expect(messages[0]!.classList.contains('ok')).toBe(false);
  expect(messages[0]!.querySelector('button')).toBeNull();
  hide();
  await flushPromises();
  expect(shown()).toBeNull();
});

it('is dismissed by Escape from inside it, and not by an Escape meant for something else', async () => {
  show('Connected: Ann', 'ok');
  await flushPromises();
  // The key is left to what has the focus: its event is not cancelled for it.
  const elsewhere = new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true });
  document.body.dispatchEvent(elsewhere);
  await flushPromises();
  expect(state.visible).toBe(true);
  expect(elsewhere.defaultPrevented).toBe(false);
  shown()!.focus();
  shown()!.dispatchEvent(new KeyboardEvent('keydown', { key: 'Escape', bubbles: true, cancelable: true }));
  await flushPromises();
  expect(state.visible).toBe(false);
});
