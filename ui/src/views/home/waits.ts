// What holds an export up, in words, counting down: a wait reported by the engine lasts its
// seconds from when it arrived; the same wait reported again keeps the time it arrived first.
import { translate as t } from '../../i18n';
import type { RequestWaitRecord, RunningChannel } from '../../protocol';

/** A wait and the moment (ms since 1970) it was first reported. */
export interface HeldWait {
  wait: RequestWaitRecord;
  since: number;
}

/** A running channel as the screen shows it. */
export interface ChannelRow {
  channelId: string;
  name: string;
  percent: number;
  wait: HeldWait | null;
}

function sameWait(a: RequestWaitRecord, b: RequestWaitRecord): boolean {
  return a.kind === b.kind && a.attempt === b.attempt && a.seconds === b.seconds;
}

/** `wait` as held: from `earlier` when it is the same wait, else from `now`. */
export function holdWait(
  wait: RequestWaitRecord | null,
  earlier: HeldWait | null | undefined,
  now: number,
): HeldWait | null {
  if (!wait) return null;
  if (earlier && sameWait(earlier.wait, wait)) return earlier;
  return { wait, since: now };
}

/** The rows of a progress report's channels, their waits kept from the rows before. */
export function channelRows(
  channels: readonly RunningChannel[],
  before: readonly ChannelRow[],
  now: number,
): ChannelRow[] {
  const earlier = new Map(before.map((row) => [row.channelId, row.wait]));
  return channels.map((channel) => ({
    channelId: channel.channelId,
    name: channel.name,
    percent: channel.percent,
    wait: holdWait(channel.wait, earlier.get(channel.channelId), now),
  }));
}

/** "waiting for the service's rate limit · 12 s", with the seconds left at `now`. */
export function waitText(held: HeldWait, now: number): string {
  const { wait } = held;
  const seconds = Math.max(0, Math.ceil((held.since + wait.seconds * 1000 - now) / 1000));
  const values = { seconds, attempt: wait.attempt, max: wait.maxAttempts };
  if (wait.kind === 'rateLimit') return t('home.export.wait.rateLimit', values);
  if (wait.kind === 'serverError') return t('home.export.wait.serverError', values);
  return t('home.export.wait.lostConnection', values);
}
