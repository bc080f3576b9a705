import { createApp } from 'vue';
import { createPinia } from 'pinia';
import App from './App.vue';
import './styles/theme.css';
import './styles/controls.css';
import { bootstrap } from './platform/bootstrap';

// The developer console's hooks exist in development builds only: a production bundle leaves them out.
if (import.meta.env.DEV) void import('./platform/devHooks').then(({ installDevHooks }) => installDevHooks());
bootstrap(() => createApp(App).use(createPinia()));
