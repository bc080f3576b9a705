// The snackbar service: one message at a time at the bottom of the window, with a kind ("ok",
// "warn", "err" or none) and an optional action; a new message replaces the shown one and restarts
// its timer.
import { reactive } from 'vue';

export type SnackbarKind = '' | 'ok' | 'warn' | 'err';

export interface SnackbarAction {
  label: string;
  run: () => void;
}

export interface SnackbarState {
  visible: boolean;
  text: string;
  kind: SnackbarKind;
  action: SnackbarAction | null;
  /** Counts the messages shown, so that a replacing message is a new one for the screen reader. */
  serial: number;
}

export const DEFAULT_DURATION_MS = 2600;

const state = reactive<SnackbarState>({
  visible: false,
  text: '',
  kind: '',
  action: null,
  serial: 0,
});
let timer: ReturnType<typeof setTimeout> | null = null;

function hide(): void {
  if (timer !== null) clearTimeout(timer);
  timer = null;
  state.visible = false;
  state.action = null;
}

function show(
  text: string,
  kind: SnackbarKind = '',
  action: SnackbarAction | null = null,
  durationMs = DEFAULT_DURATION_MS,
): void {
  if (timer !== null) clearTimeout(timer);
  state.text = text;
  state.kind = kind;
  state.action = action;
  state.visible = true;
  state.serial += 1;
  timer = setTimeout(hide, durationMs);
}

export function useSnackbar() {
  return { state, show, hide };
}
