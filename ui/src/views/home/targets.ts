// What an export of the screen would cover: the ticked channels and the ids typed in the settings.
import { computed } from 'vue';
import type { useAppStore } from '../../stores/app';
import { parseIdList } from '../exportRules';

export function useTargets(store: ReturnType<typeof useAppStore>) {
  const manual = computed(() => parseIdList(String(store.settings.manualChannelIds ?? '')));
  const manualCount = computed(() => manual.value.ids.length);
  /** What was typed among the ids but is no id: an export asks for it to be mended first. */
  const notIds = computed(() => manual.value.notIds);
  // A manual id that is also ticked counts twice here; the engine drops the duplicate.
  const targetCount = computed(() => store.selectedChannelIds.length + manualCount.value);
  return { manualCount, targetCount, notIds };
}
