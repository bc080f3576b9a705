/// <reference types="vitest/config" />
import { defineConfig } from 'vite';
import vue from '@vitejs/plugin-vue';

// The built UI is embedded in the program (GResource) and served from its own origin, under a
// content security policy without inline scripts or styles: everything goes into files.
export default defineConfig({
  plugins: [vue()],
  base: './',
  build: {
    outDir: 'dist',
    emptyOutDir: true,
    assetsInlineLimit: 0,
    modulePreload: { polyfill: false },
  },
  server: { host: '127.0.0.1', port: 1420, strictPort: true },
  // Unit tests (`npm test`): the src/**/*.test.ts files, with a DOM for what touches the document.
  test: {
    environment: 'happy-dom',
    include: ['src/**/*.test.ts'],
  },
});
