import { createApp } from 'vue';
import { createPinia } from 'pinia';
import App from './App.vue';
import './styles/theme.css';
import './styles/controls.css';
import { bootstrap } from './platform/bootstrap';

bootstrap(() => createApp(App).use(createPinia()));
