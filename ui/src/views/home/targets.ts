// What an export of the screen would cover: the ticked channels and the ids typed in the settings.
import { computed } from 'vue';
import type { useAppStore } from '../../stores/app';
import { parseIdList } from '../exportRules';

export function useTargets(store: ReturnType<typeof useAppStore>) {
  const manualCount = computed(() => parseIdList(String(store.settings.manualChannelIds ?? '')).length);
  // A manual id that is also ticked counts twice here; the engine drops the duplicate.
  const targetCount = computed(() => store.selectedChannelIds.length + manualCount.value);
  return { manualCount, targetCount };
}
