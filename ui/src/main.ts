import { createApp } from 'vue';
import { createPinia } from 'pinia';
import App from './App.vue';
import './styles/theme.css';
import './styles/controls.css';
import { bootstrap } from './platform/bootstrap';
import { installDevHooks } from './platform/devHooks';

installDevHooks();
bootstrap(() => createApp(App).use(createPinia()));
