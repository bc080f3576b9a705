import { afterEach, beforeEach, expect, test, vi } from 'vitest';
import { DEFAULT_DURATION_MS, useSnackbar } from './snackbar';

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  useSnackbar().hide();
  vi.useRealTimers();
});

test('a message shows for its duration; a new one replaces it and restarts the timer', () => {
  const { state, show } = useSnackbar();
  show('first', 'ok');
  expect(state).toMatchObject({ visible: true, text: 'first', kind: 'ok', action: null });
  vi.advanceTimersByTime(DEFAULT_DURATION_MS - 100);
  const install = { label: 'Update', run: vi.fn() };
  show('Version 1.0.6 is available', '', install, 12000);
  vi.advanceTimersByTime(DEFAULT_DURATION_MS);
  expect(state).toMatchObject({ visible: true, text: 'Version 1.0.6 is available', kind: '' });
  state.action!.run();
  expect(install.run).toHaveBeenCalledTimes(1);
  vi.advanceTimersByTime(12000 - DEFAULT_DURATION_MS);
  expect(state.visible).toBe(false);
  expect(state.action).toBeNull();
});
