// The account dialog as a user drives it: connect with an empty, a refused and a good token;
// disconnect.
import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { flushPromises, mount, type VueWrapper } from '@vue/test-utils';
import { createPinia, setActivePinia } from 'pinia';
import { nextTick } from 'vue';

import { fakeNative, listingsWith } from '../testing/fakeNative';

vi.mock('../native', () => import('../testing/fakeNative'));

const { default: AccountModal } = await import('./AccountModal.vue');
const { useAppStore } = await import('../stores/app');
const { useSnackbar } = await import('../services/snackbar');

let wrapper: VueWrapper | null = null;

function mountOpen() {
  wrapper = mount(AccountModal, {
    props: { open: true, 'onUpdate:open': (value: boolean) => wrapper?.setProps({ open: value }) },
    attachTo: document.body,
  });
  return wrapper;
}

function byText(text: string): HTMLElement {
  const found = [...document.body.querySelectorAll<HTMLElement>('button')].find(
    (button) => button.textContent?.trim() === text,
  );
  if (!found) throw new Error(`no button "${text}"`);
  return found;
}

function tokenField(): HTMLInputElement {
  return document.body.querySelector<HTMLInputElement>('input[aria-label="Discord Token"]')!;
}

beforeEach(() => {
  fakeNative.reset();
  setActivePinia(createPinia());
  useSnackbar().hide();
});

afterEach(() => {
  wrapper?.unmount();
  wrapper = null;
  document.body.innerHTML = '';
});

test('an empty token shows the error line and asks nothing', async () => {
  mountOpen();
  await nextTick();
  byText('Connect').click();
  await flushPromises();
  expect(document.body.querySelector('[role="alert"]')?.textContent).toBe('Please enter a Token');
  expect(fakeNative.names()).not.toContain('connect');
});

test("a refused token shows the engine's text and keeps the dialog open", async () => {
  fakeNative.answer('connect', () => Promise.reject(new Error('Token 无效或已过期。')));
  mountOpen();
  await nextTick();
  const field = tokenField();
  field.value = 'bad';
  field.dispatchEvent(new Event('input'));
  field.dispatchEvent(new KeyboardEvent('keydown', { key: 'Enter' }));
  await flushPromises();
  expect(document.body.querySelector('[role="alert"]')?.textContent).toBe('Token 无效或已过期。');
  expect((wrapper!.props() as { open: boolean }).open).toBe(true);
});

test('a good token connects, says so and closes; disconnecting empties the account', async () => {
  fakeNative.answer('connect', () =>
    listingsWith({
      guilds: [{ id: '1', name: 'Guild A' }],
      channels: [{ id: '2', name: 'general', type: 0, guildId: '1', guildName: 'Guild A' }],
    }),
  );
  const store = useAppStore();
  store.token = ' stored ';
  mountOpen();
  await nextTick();
  expect(tokenField().value).toBe(' stored '); // the store's token, masked
  byText('Connect').click();
  await flushPromises();
  expect(store.connected).toBe(true);
  expect(store.token).toBe('stored');
  expect(useSnackbar().state.text).toBe('Connected: Ada');
  expect((wrapper!.props() as { open: boolean }).open).toBe(false);

  await wrapper!.setProps({ open: true });
  await flushPromises();
  expect(document.body.textContent).toContain('Ada#0');
  expect(document.body.textContent).toContain('1 server · 1 channel loaded');
  // Without a token field the focus is on Close, inside the dialog.
  expect(document.activeElement).toBe(byText('Close'));
  byText('Disconnect').click();
  await flushPromises();
  expect(fakeNative.names()).toContain('disconnect');
  expect(store.connected).toBe(false);
  expect(useSnackbar().state.text).toBe('Disconnected');
});

test("a link of the token steps opens in the user's browser, not in place of the interface", async () => {
  mountOpen();
  await nextTick();
  const link = document.body.querySelector<HTMLAnchorElement>('.steps a[href="https://discord.com/app"]')!;
  const click = new MouseEvent('click', { bubbles: true, cancelable: true });
  link.dispatchEvent(click);
  await flushPromises();
  expect(click.defaultPrevented).toBe(true);
  expect(fakeNative.argsOf('open_url')).toEqual([{ url: 'https://discord.com/app' }]);
});
