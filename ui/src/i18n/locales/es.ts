// Spanish.
import type { Messages } from './en';

const es: Messages = {
  // common
  'common.cancel': 'Cancelar',
  'common.close': 'Cerrar',
  'common.browse': 'Examinar…',
  'common.edit': 'Editar →',
  'common.browseFailed': 'No se puede abrir el selector de archivos',
  'common.exportFailed': 'Error en la exportación',
  'common.pickOutputFile': 'Elegir archivo de salida',
  'common.pickAssetsDir': 'Elegir carpeta de multimedia',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'Elegir carpeta de salida',
  'common.browseFailedWhy': 'No se puede abrir el selector de archivos: {reason}. Escribe la ruta en el campo.',
  // nav
  'nav.home': 'Inicio',
  'nav.help': 'Ayuda',
  'nav.settings': 'Configuración',
  'nav.main': 'Navegación principal',
  // header
  'header.account': 'Cuenta: {value}',
  'header.account.title': 'Administrar cuenta',
  'header.account.connected': 'Sin conectar',
  'header.account.name': 'cuenta',
  'header.help': 'Ayuda',
  // home.empty
  'home.empty.title': 'Sin conexión con Discord',
  'home.empty.action': 'Conectar cuenta',
  'home.empty.desc':
    'Haz clic en el botón de cuenta arriba a la derecha y pega tu token para conectarte y empezar a exportar.',
  // home.channel
  'home.channel.none': 'Ningún canal seleccionado',
  'home.channel.manual': {
    one: '{count} canal indicado manualmente',
    many: '{count} de canales indicados manualmente',
    other: '{count} canales indicados manualmente',
  },
  'home.channel.manualIds': {
    one: '{count} ID de canal indicado manualmente',
    many: '{count} de ID de canal indicados manualmente',
    other: '{count} ID de canal indicados manualmente',
  },
  'home.channel.pick': 'Haz clic para elegir los canales que quieres exportar',
  'home.channel.extra': ' + {count} a mano',
  'home.channel.multi': {
    one: '{count} canal seleccionado{extra} · exportación en paralelo',
    many: '{count} de canales seleccionados{extra} · exportación en paralelo',
    other: '{count} canales seleccionados{extra} · exportación en paralelo',
  },
  // home.range
  'home.range.label': '⏱ Intervalo de tiempo',
  'home.range.presets': 'Intervalos predefinidos',
  'home.range.1d': 'Últimas 24 horas',
  'home.range.7d': 'Últimos 7 días',
  'home.range.30d': 'Últimos 30 días',
  'home.range.month': 'Este mes',
  'home.range.year': 'Este año',
  'home.range.all': 'Todo el historial',
  'home.range.custom': 'Personalizado',
  'home.range.start': 'Desde',
  'home.range.end': 'Hasta',
  'home.range.startDate': 'Fecha de inicio',
  'home.range.startTime': 'Hora de inicio',
  'home.range.endDate': 'Fecha de fin',
  'home.range.endTime': 'Hora de fin',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Ubicación de salida',
  'home.output.vars': 'Variables de plantilla',
  'home.output.vars.title': 'Mostrar las variables de la plantilla de ruta',
  'home.output.path': 'Ruta de salida',
  'home.output.remember': 'Recordar',
  'home.output.modeDir': 'Modo carpeta: cada canal se guarda en su propio archivo, con un nombre automático.',
  'home.output.modeFile': 'Modo archivo: la ruta se usa tal cual; %C / %G se sustituyen para cada canal.',
  'home.output.update': 'Actualizar el histórico de esta carpeta',
  'home.output.updateHint':
    'Exporta solo los mensajes posteriores al último que ya está en esta carpeta, en archivos nuevos junto a los anteriores. Los mensajes editados o eliminados después de archivarse se quedan como estaban.',
  'home.output.vars.hint': 'Haz clic en una variable para insertarla en el cursor',
  'home.output.vars.collapse': 'Contraer',
  'home.output.vars.ruleTitle': 'Regla',
  'home.output.vars.rule':
    'Al exportar varios canales, la ruta puede ser una <strong>carpeta</strong> (sin extensión: la aplicación genera el nombre del archivo) o contener variables como <strong>%C</strong> (un archivo por canal). Con un nombre de archivo fijo sin variables, los canales se sobrescribirán entre sí.',
  'home.output.var.channelName': 'Nombre del canal',
  'home.output.var.channelId': 'ID del canal',
  'home.output.var.categoryName': 'Nombre de la categoría',
  'home.output.var.categoryId': 'ID de la categoría',
  'home.output.var.guildName': 'Nombre del servidor',
  'home.output.var.guildId': 'ID del servidor',
  'home.output.var.categoryPos': 'Posición de la categoría',
  'home.output.var.channelPos': 'Posición del canal',
  'home.output.var.date': 'Fecha',
  'home.output.var.startDate': 'Fecha de inicio',
  'home.output.var.endDate': 'Fecha de fin',
  'home.output.var.literal': '% literal',
  // home.format
  'home.format.label': '📄 Formato',
  'home.format.group': 'Formato de exportación',
  // home.export
  'home.export.button': 'Exportar',
  'home.export.running': 'Exportando…',
  'home.export.needAccount': 'Primero conecta tu cuenta de Discord',
  'home.export.needChannel': 'Primero elige los canales que quieres exportar',
  'home.export.done': {
    one: '✓ Exportación completada · {count} mensaje escrito',
    many: '✓ Exportación completada · {count} de mensajes escritos',
    other: '✓ Exportación completada · {count} mensajes escritos',
  },
  'home.export.cancelledDone': {
    one: '⏹ Exportación cancelada · {count} mensaje escrito',
    many: '⏹ Exportación cancelada · {count} de mensajes escritos',
    other: '⏹ Exportación cancelada · {count} mensajes escritos',
  },
  'home.export.channelAdded': {
    one: '{channel}: se añadió {count} mensaje nuevo',
    many: '{channel}: se añadieron {count} de mensajes nuevos',
    other: '{channel}: se añadieron {count} mensajes nuevos',
  },
  'home.export.channelUpToDate': '{channel}: al día',
  'home.export.locate': 'Mostrar',
  'home.export.openFolder': 'Abrir carpeta contenedora',
  'home.export.failed': {
    one: 'No se pudo exportar {count} canal',
    many: 'No se pudieron exportar {count} de canales',
    other: 'No se pudieron exportar {count} canales',
  },
  'home.export.warnings': {
    one: '{count} advertencia',
    many: '{count} de advertencias',
    other: '{count} advertencias',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Exportando',
  'home.export.cancel': 'Cancelar exportación',
  'home.export.cancelling': 'Cancelando…',
  'home.export.wait.rateLimit': 'esperando el límite de frecuencia del servicio · {seconds} s',
  'home.export.wait.serverError': 'error del servicio, reintentando {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'conexión perdida, reintentando {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Canales en exportación',
  'home.export.notWritten': 'Sin escribir: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Primero conecta tu cuenta de Discord',
  'home.toast.badRange': 'Formato de intervalo de tiempo no válido',
  'home.toast.cannotOpenFolder': 'No se pudo abrir la carpeta',
  'home.toast.cannotLocate': 'No se pudo mostrar el archivo',
  'home.toast.cannotLocateWhy': 'No se pudo mostrar el archivo: {reason}. Ábrelo tú mismo desde la ruta indicada.',
  'home.toast.cannotOpenFolderWhy': 'No se pudo abrir la carpeta: {reason}. Ábrela tú mismo desde la ruta indicada.',
  'home.toast.pathFixed': 'Nombre de archivo fijo sin variables: los canales se sobrescribirán entre sí',
  'home.toast.range.startDate': 'La fecha de inicio debe tener el formato YYYY/MM/DD',
  'home.toast.range.endDate': 'La fecha de fin debe tener el formato YYYY/MM/DD',
  'home.toast.range.startTime': 'La hora de inicio debe tener el formato HH:mm:ss',
  'home.toast.range.endTime': 'La hora de fin debe tener el formato HH:mm:ss',
  'home.toast.range.missingEnd': 'Indica la hora de fin',
  'home.toast.range.startAfterEnd': 'La hora de inicio no puede ser posterior a la hora de fin',
  'home.toast.channelsFailed': {
    one: 'No se pudo exportar {count} canal',
    many: 'No se pudieron exportar {count} de canales',
    other: 'No se pudieron exportar {count} canales',
  },
  'home.toast.done': {
    one: 'Exportación completada: {count} archivo',
    many: 'Exportación completada: {count} de archivos',
    other: 'Exportación completada: {count} archivos',
  },
  'home.toast.cancelled': 'Exportación cancelada: se conservan los archivos de los canales terminados',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Dividir cada {count} mensaje',
    many: 'Dividir cada {count} de mensajes',
    other: 'Dividir cada {count} mensajes',
  },
  'home.adv.partitionSize': 'Dividir en {value}',
  'home.adv.filter': 'Reglas de filtro',
  'home.adv.reverse': 'Orden inverso',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Descargar multimedia',
  'home.adv.reuse': 'Reutilizar multimedia',
  'home.adv.locale': 'Configuración regional {value}',
  'home.adv.utc': 'Normalización UTC',
  'home.adv.thread': 'Hilos {value}',
  'home.adv.assetsDir': 'Carpeta de multimedia personalizada',
  'home.adv.none': 'Ninguno',
  // account
  'account.title': 'Cuenta de Discord',
  'account.tab.user': 'Token de usuario',
  'account.tab.bot': 'Token de bot',
  'account.token.placeholder': 'Pega el token',
  'account.token.hint.user':
    'Un token de usuario puede leer todos los servidores a los que te has unido (sujeto a los términos de servicio de Discord).',
  'account.token.hint.bot':
    'Un token de bot solo puede leer los servidores para los que el administrador del servidor lo ha autorizado.',
  'account.token.help.title': '¿No sabes cómo obtener un token?',
  'account.token.user.steps':
    '<b>Token de usuario</b>\n' +
    '1. Abre la <a href="https://discord.com/app">aplicación web de Discord</a> en tu navegador e inicia sesión\n' +
    '2. Pulsa <b>F12</b>, cambia a la pestaña <b>Network</b> (Red) y recarga la página\n' +
    '3. Haz clic en cualquier solicitud a <code>/api/v9/…</code>, abre <b>Request Headers</b> (encabezados de la solicitud) y copia el valor de <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token de bot</b>\n' +
    '1. Abre el <a href="https://discord.com/developers/applications">Portal para desarrolladores de Discord</a> y crea o elige una aplicación\n' +
    '2. Ve a <b>Bot</b> → <b>Reset Token</b> y copia el token (solo se muestra una vez)\n' +
    '3. Activa <b>Message Content Intent</b> y luego invita al bot con el <b>OAuth2 URL Generator</b> (scope <code>bot</code>; permisos View Channels y Read Message History)',
  'account.token.help.desc':
    'La extensión de navegador de Quillbox no necesita ningún token: exporta directamente desde la pestaña de Discord en la que has iniciado sesión, todo en tu ordenador.',
  'account.token.help.btn': 'Exportar sin token (extensión de navegador)',
  'account.error.empty': 'Introduce un token',
  'account.error.invalid': 'Token no válido',
  'account.ok.connected': 'Conectado: {name}',
  'account.ok.disconnected': 'Desconectado',
  'account.connected.current': 'Cuenta actual:',
  'account.connected.loaded': 'Cargados: {guilds} · {channels}',
  'account.connected.serverCount': {
    one: '{count} servidor',
    many: '{count} de servidores',
    other: '{count} servidores',
  },
  'account.connected.channelCount': {
    one: '{count} canal',
    many: '{count} de canales',
    other: '{count} canales',
  },
  'account.connected.disconnect': 'Desconectar',
  'account.connect': 'Conectar',
  'account.connecting': 'Conectando…',
  'account.close': 'Cerrar',
  // drawer
  'drawer.aria': 'Elegir los canales que se exportarán',
  'snackbar.region': 'Notificaciones',
  'drawer.step1.title': 'Elige un servidor',
  'drawer.step1.selected': {
    one: '{count} canal seleccionado',
    many: '{count} de canales seleccionados',
    other: '{count} canales seleccionados',
  },
  'drawer.step1.search': 'Buscar servidores…',
  'drawer.step1.noMatch': 'Ningún servidor coincide',
  'drawer.step1.empty': 'No hay servidores disponibles',
  'drawer.step1.channelCount': {
    one: '{count} canal',
    many: '{count} de canales',
    other: '{count} canales',
  },
  'drawer.step1.tip': 'Primero elige un servidor y después sus canales.',
  'drawer.step1.done': 'Listo ({count})',
  'drawer.step2.back': 'Volver a la lista de servidores',
  'drawer.step2.title': 'Canales',
  'drawer.step2.selected': {
    one: '{count} seleccionado',
    many: '{count} seleccionados',
    other: '{count} seleccionados',
  },
  'drawer.step2.search': 'Buscar canales…',
  'drawer.step2.noMatch': 'Ningún canal coincide',
  'drawer.step2.empty': 'No hay canales que mostrar en este servidor',
  'drawer.step2.forum': '(foro, no exportable)',
  'drawer.step2.tip': {
    one: '{name} · {count} seleccionado en este servidor',
    many: '{name} · {count} seleccionados en este servidor',
    other: '{name} · {count} seleccionados en este servidor',
  },
  'drawer.step2.total': {
    one: '{count} canal seleccionado en total',
    many: '{count} de canales seleccionados en total',
    other: '{count} canales seleccionados en total',
  },
  'drawer.selectAll': 'Seleccionar todo',
  'drawer.deselectAll': 'Deseleccionar todo',
  'drawer.selectAllOf': 'Seleccionar todo en {name}',
  'drawer.dm': 'Mensajes directos',
  // date
  'date.picker': 'Elegir una fecha',
  'date.prevMonth': 'Mes anterior',
  'date.nextMonth': 'Mes siguiente',
  'date.hint': 'Elige una fecha',
  'date.hintRange': 'Elige otra fecha como final',
  'date.hintTime': 'Elige una fecha y una hora',
  'date.today': 'Hoy',
  'date.now': 'Ahora',
  'date.hour': 'h',
  'date.minute': 'min',
  'date.second': 's',
  'date.aria': 'Selector de fecha',
  'date.timePicker': 'Elegir la hora que se va a editar',
  'date.label.time': 'Hora',
  'date.label.hour': 'Hora',
  'date.label.minute': 'Minuto',
  'date.label.second': 'Segundo',
  'date.label.start': 'Inicio',
  'date.label.end': 'Fin',
  'date.label.startTime': 'Hora de inicio',
  'date.label.endTime': 'Hora de fin',
  'date.week.0': 'lun',
  'date.week.1': 'mar',
  'date.week.2': 'mié',
  'date.week.3': 'jue',
  'date.week.4': 'vie',
  'date.week.5': 'sáb',
  'date.week.6': 'dom',
  // settings.account
  'settings.account.title': 'Cuenta de Discord',
  'settings.account.desc': 'El token se usa para leer canales y mensajes. Tú decides si se guarda en este equipo.',
  'settings.account.status': 'Estado de la conexión',
  'settings.account.connected': '● Conectado · {name}',
  'settings.account.disconnected': '○ Sin conectar',
  'settings.account.tokenType': 'Tipo de token',
  'settings.account.tokenType.hint.user': 'Puede leer todos los servidores a los que te has unido',
  'settings.account.tokenType.hint.bot': 'Solo puede leer los servidores autorizados',
  'settings.account.remember': 'Recordar token',
  'settings.account.remember.hint': 'Si está desactivado, solo se conserva durante esta sesión',
  'settings.account.actions': 'Acciones',
  'settings.account.change': 'Cambiar de cuenta',
  'settings.account.clear': 'Borrar credenciales',
  'settings.account.cleared': 'Credenciales locales borradas',
  // settings.export
  'settings.export.title': 'Configuración de exportación',
  'settings.export.desc':
    'Corresponden a las opciones de línea de comandos de Logwright. En Inicio puedes cambiar rápidamente el canal, el tiempo y el formato; el resto se ajusta aquí.',
  // settings.scope
  'settings.scope.title': 'Alcance',
  'settings.scope.desc': 'Elige los canales y los hilos que se exportarán',
  'settings.scope.label': 'Alcance de la exportación',
  'settings.scope.hint':
    'Haz clic en la tarjeta de canales de Inicio, elige un servidor y después sus canales. Aquí se muestra cuántos hay.',
  'settings.scope.selected': 'Canales seleccionados',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Elegir →',
  'settings.scope.manual': 'ID manuales',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Déjalo vacío para usar los canales marcados arriba. Un <b>ID de categoría</b> incluye todos los canales de esa categoría; separa varios ID con comas.',
  'settings.scope.manual.notIds': {
    one: '{text} no es un ID de canal',
    many: '{text} no son ID de canal',
    other: '{text} no son ID de canal',
  },
  // settings.output
  'settings.output.title': 'Salida',
  'settings.output.desc': 'Ruta de salida · división · formato',
  'settings.output.path': 'Ruta de salida predeterminada',
  'settings.output.path.hint':
    'Ruta del archivo o la carpeta de salida. Si es una carpeta, los nombres de archivo se generan automáticamente. Variables de plantilla:',
  'settings.output.partition': 'División',
  'settings.output.partition.none': 'Ninguna',
  'settings.output.partition.count': 'Por número de mensajes',
  'settings.output.partition.size': 'Por tamaño de archivo',
  'settings.output.partition.hint': 'Para el tamaño usa unidades como 10mb / 500kb; para el número, un número sin más.',
  'settings.output.format': 'Formato predeterminado',
  'settings.output.format.hint':
    'Cambiar el formato en Inicio anula este valor predeterminado; en el próximo inicio se vuelve a él.',
  // settings.filter
  'settings.filter.title': 'Filtro',
  'settings.filter.desc': 'Filtrado y orden de los mensajes',
  'settings.filter.label': 'Filtro de mensajes',
  'settings.filter.placeholder': 'Vacío = sin filtrar',
  'settings.filter.hint':
    'Usa la sintaxis del filtro de mensajes de Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> y <code>has:</code>, donde <code>has:</code> admite link, embed, file, video, image, sound, pin o invite.',
  'settings.filter.cheat': 'Guía rápida',
  'settings.filter.cheat1': 'Solo imágenes de una persona',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Excluir bots',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Con archivo adjunto o enlace',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Agrupación',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Frase exacta',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Orden inverso',
  'settings.filter.reverse.hint': 'Los más recientes primero',
  'settings.filter.markdown': 'Dar formato Markdown',
  // settings.media
  'settings.media.title': 'Multimedia',
  'settings.media.desc': 'Descarga y reutilización de archivos adjuntos',
  'settings.media.download': 'Descargar multimedia',
  'settings.media.download.hint': 'Las imágenes y los archivos adjuntos de los chats se descargan en local',
  'settings.media.reuse': 'Reutilizar multimedia',
  'settings.media.dir': 'Carpeta de multimedia',
  'settings.media.dir.placeholder': 'Vacío = se deduce de la ruta de salida',
  'settings.media.reuse.hint.on': 'Los archivos ya descargados no se vuelven a solicitar',
  'settings.media.reuse.hint.off': 'Activa primero «Descargar multimedia»',
  'settings.media.reuse.needDownload': 'Activa primero «Descargar multimedia»',
  // settings.ui
  'settings.ui.title': 'Interfaz y apariencia',
  'settings.ui.desc': 'Ajustes solo de visualización; no afectan al contenido exportado.',
  'settings.ui.theme': 'Tema',
  'settings.ui.theme.light': 'Claro',
  'settings.ui.theme.dark': 'Oscuro',
  'settings.ui.theme.system': 'Seguir al sistema',
  'settings.ui.language': 'Idioma de la interfaz',
  'settings.ui.language.system': 'Seguir al sistema',
  'settings.ui.language.hint':
    'Sigue el idioma del sistema cada vez que cambia; si no se puede determinar, se usa el inglés.',
  // settings.content
  'settings.content.title': 'Contenido y zona horaria',
  'settings.content.desc':
    'Determina cómo se muestran las horas y el contenido en los archivos exportados, con independencia del idioma de la interfaz.',
  'settings.content.locale': 'Configuración regional',
  'settings.content.locale.system': 'Seguir al sistema',
  'settings.content.locale.hint': 'Determina el formato de fechas y números en los archivos exportados',
  'settings.content.utc': 'Normalización UTC',
  'settings.content.utc.hint': 'Convertir todas las horas a UTC',
  'settings.content.thread': 'Inclusión de hilos',
  'settings.content.thread.none': 'Ninguno',
  'settings.content.thread.active': 'Solo activos',
  'settings.content.thread.all': 'Todos',
  'settings.content.thread.hint':
    'Los hilos requieren solicitudes API adicionales y son más lentos; los hilos de los canales de foro se obtienen por separado',
  // settings.network
  'settings.network.title': 'Red y concurrencia',
  'settings.network.desc':
    'Controla la frecuencia de las solicitudes y el paralelismo: un valor demasiado alto puede activar los límites de frecuencia de Discord.',
  'settings.network.rate': 'Estrategia de límite de frecuencia',
  'settings.network.rate.optimal': 'Estándar',
  'settings.network.rate.optimal.hint':
    'Respeta todos los encabezados de límite de frecuencia que devuelve Discord (lo más seguro, predeterminado)',
  'settings.network.rate.burst': 'Flexible',
  'settings.network.rate.burst.hint':
    'Solo respeta los límites orientativos para tokens de usuario; los tokens de bot funcionan sin restricciones (los 429 se siguen reintentando)',
  'settings.network.rate.disabled': 'Agresiva',
  'settings.network.rate.disabled.hint':
    'Ignora por completo los límites de frecuencia: lo más rápido, pero puede provocar errores 429',
  'settings.network.parallel': 'Canales en paralelo',
  'settings.network.parallel.hint': 'Cuántos canales se exportan a la vez, de 1 a 16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Sistema',
  'settings.network.proxy.none': 'Ninguno',
  'settings.network.proxy.custom': 'Personalizado',
  'settings.network.proxy.hint.system':
    'Usa la configuración de proxy del escritorio, o las variables de entorno http_proxy y https_proxy',
  'settings.network.proxy.hint.none': 'Se conecta directamente, sin proxy',
  'settings.network.proxy.hint.custom': 'Todas las solicitudes pasan por este proxy; HTTPS lo atraviesa como túnel',
  'settings.network.proxy.address': 'Dirección del proxy',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// o socks5h:// (el proxy resuelve los nombres de host), y luego host:puerto',
  'settings.network.proxy.invalid':
    'No es una dirección de proxy: empieza por http://, https://, socks5:// o socks5h:// e indica un host',
  'settings.network.proxy.username': 'Nombre de usuario',
  'settings.network.proxy.password': 'Contraseña',
  'settings.network.proxy.credentials.hint':
    'Opcional. La contraseña se guarda en el llavero del sistema, nunca en el archivo de configuración',
  // settings.advanced
  'settings.advanced.title': 'Avanzado',
  'settings.advanced.desc': 'Diagnóstico e información.',
  'settings.advanced.summary': 'Opciones avanzadas activas',
  'settings.advanced.diagnostics': 'Diagnóstico de red',
  'settings.advanced.check': 'Comprobar conectividad',
  'settings.advanced.checking': 'Comprobando…',
  'settings.advanced.logs': 'Abrir carpeta de registros',
  'settings.advanced.copy': 'Copiar diagnóstico',
  'settings.advanced.copied': 'Diagnóstico copiado al portapapeles',
  'settings.advanced.copyFailed': 'No se pudo copiar',
  'settings.advanced.connResult': 'Resultados de conectividad',
  'settings.advanced.connNote':
    'Si una entrada de Discord muestra «red inaccesible», este equipo no puede llegar a Discord (proxy, cortafuegos o bloqueo regional): no es un problema de la aplicación.',
  'settings.advanced.viaProxy': 'vía {proxy}',
  // settings.about
  'settings.about.title': 'Acerca de',
  'settings.about.desc': 'Información de la versión y cómo obtener la más reciente.',
  'settings.about.version': 'Versión actual',
  'settings.about.download': 'Obtener la última versión',
  'settings.about.download.btn': 'Ir a la página de descarga',
  'settings.about.download.hint':
    'Si la actualización automática no está disponible, descarga la última versión desde la página de descarga',
  'settings.about.downloadFailed': 'No se puede abrir la página de descarga',
  'settings.about.update': 'Actualizaciones',
  'settings.about.update.btn': 'Buscar actualizaciones',
  'settings.about.update.hint': 'Se comprueba automáticamente al iniciar',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'No se pudo abrir el selector de archivos',
  'settings.toast.cannotOpenLog': 'No se pudo abrir la carpeta de registros',
  'settings.toast.cannotOpenLogWhy':
    'No se pudo abrir la carpeta de registros: {reason}. Ábrela en tu gestor de archivos.',
  // help.faq
  'help.faq.title': 'Preguntas frecuentes',
  'help.faq.desc': 'Haz clic en una pregunta para ver la respuesta.',
  'help.faq.connect.q': '¿Cómo conecto mi cuenta de Discord?',
  'help.faq.connect.a':
    'Haz clic en el botón de cuenta de la esquina superior derecha y pega tu token en el cuadro de diálogo. Los tokens de usuario y los de bot se obtienen en sitios distintos.\n\n' +
    'Token de usuario:\n' +
    '1. Abre la aplicación web de Discord en tu navegador e inicia sesión\n' +
    '2. Pulsa F12 → pestaña Network → recarga la página\n' +
    '3. Busca cualquier solicitud /api/v9/ y copia el valor de su encabezado authorization\n\n' +
    'Token de bot:\n' +
    '1. Crea una aplicación en el Portal para desarrolladores de Discord\n' +
    '2. Bot → Reset Token → cópialo (solo se muestra una vez)\n' +
    '3. Invita al bot a tu servidor con el OAuth2 URL Generator\n\n' +
    'La extensión de navegador de Quillbox te guía paso a paso: https://quillbox.app/extension',
  'help.faq.token-safety.q': '¿Está seguro mi token?',
  'help.faq.token-safety.a':
    'Un token equivale a tus credenciales de inicio de sesión: no lo compartas nunca con nadie.\n\n' +
    'Esta aplicación nunca envía tu token a ningún servidor que no sea de Discord. Puedes desactivar «Recordar token» en Configuración → Cuenta de Discord para que la credencial solo se conserve durante la sesión actual.\n\n' +
    'Si crees que tu token se ha filtrado, elimina la autorización de inmediato en Discord → Ajustes → Dispositivos.',
  'help.faq.output-path.q': '¿Qué significan %C y %G en la ruta de salida?',
  'help.faq.output-path.a':
    'Son variables de la plantilla de ruta, que se sustituyen por los valores reales al exportar:\n\n' +
    '%C nombre del canal      %c ID del canal          %T nombre categoría    %t ID categoría\n' +
    '%G nombre del servidor   %g ID del servidor       %P pos. categoría      %p pos. del canal\n' +
    '%a fecha de inicio       %b fecha de fin          %d hoy                 %% % literal\n\n' +
    'Al exportar varios canales, la ruta debe ser una carpeta (sin extensión: la aplicación genera el nombre del archivo) o contener una variable por canal como %C; de lo contrario, todos los canales escriben en el mismo archivo y se sobrescriben entre sí.',
  'help.faq.format.q': '¿Qué formatos de exportación se admiten?',
  'help.faq.format.a':
    'Cinco formatos, exactamente los mismos que Logwright:\n\n' +
    'Text           texto sin formato, ideal para una lectura rápida\n' +
    'HTML (Dark)    página web con tema oscuro y renderizado de Markdown\n' +
    'HTML (Light)   página web con tema claro\n' +
    'CSV            una tabla, práctica para Excel / Numbers\n' +
    'JSON           datos estructurados, ideales para procesarlos después\n\n' +
    'El HTML exportado se abre directamente en un navegador, con las imágenes y los emojis integrados o enlazados.',
  'help.faq.troubleshoot.q': '¿Qué hago si falla una exportación?',
  'help.faq.troubleshoot.a':
    'Revisa estos puntos en orden:\n\n' +
    '1. ¿Ha caducado el token? Copia uno nuevo\n' +
    '2. ¿Tiene la cuenta permiso para leer el canal? Un token de bot debe estar invitado y tener acceso\n' +
    '3. ¿Es razonable el intervalo de tiempo? La hora de fin debe ser posterior a la de inicio\n' +
    '4. ¿Hay suficiente espacio en disco? La descarga de multimedia ocupa mucho\n\n' +
    'Si sigue fallando, pulsa «Copiar diagnóstico» en Configuración → Avanzado y envíanos el resultado.',
  // help.token
  'help.token.title': 'Obtén tu token de Discord',
  'help.token.desc':
    'Los tokens de usuario y los de bot se obtienen de formas completamente distintas: elige el que necesites. ¿No quieres lidiar con tokens? La extensión de navegador exporta sin ninguno.',
  'help.token.user.title': 'Token de usuario',
  'help.token.user.step1': 'Abre la aplicación web de Discord en tu navegador e inicia sesión',
  'help.token.user.step2': 'Pulsa F12 → pestaña Network → recarga la página',
  'help.token.user.step3':
    'Copia el encabezado authorization de cualquier solicitud /api/v9/ y pégalo en el cuadro de diálogo de la cuenta',
  'help.token.bot.title': 'Token de bot',
  'help.token.bot.step1': 'Crea una aplicación en el Portal para desarrolladores de Discord',
  'help.token.bot.step2': 'Bot → Reset Token → cópialo (solo se muestra una vez)',
  'help.token.bot.step3': 'Invita al bot a tu servidor y luego pega el token en el cuadro de diálogo de la cuenta',
  'help.token.btn': 'Exportar sin token (extensión de navegador)',
  'help.token.note':
    'La extensión de navegador no necesita token: lee la pestaña de Discord en la que ya has iniciado sesión y lo exporta todo en local.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Primeros pasos',
  'help.start.desc': 'Tres pasos para tu primera exportación.',
  'help.start.step1': 'Conecta tu cuenta',
  'help.start.step1d': 'Haz clic en el botón de cuenta arriba a la derecha y pega tu token de Discord',
  'help.start.step2': 'Elige los canales',
  'help.start.step2d':
    'Haz clic en la tarjeta de canales de Inicio, elige un servidor y marca los canales; el intervalo de tiempo tiene opciones predefinidas',
  'help.start.step3': 'Exporta',
  'help.start.step3d':
    'Confirma la ubicación de salida y el formato, y pulsa Exportar. Justo después puedes mostrar el archivo.',
  'help.start.link1': '¿Cómo conectarse?',
  'help.start.link2': 'Variables de ruta',
  'help.start.link3': 'Comparación de formatos',
  // help.more
  'help.more.title': '¿Necesitas más ayuda?',
  'help.more.desc': '¿Has encontrado un error o quieres una función? Cuéntanoslo.',
  'help.more.settings': 'Abrir la configuración para resolver problemas',
  'help.more.site': 'Visitar el sitio web de Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — Creadores de herramientas profesionales para Discord. 👉 Más herramientas',
  // app
  'app.autoConnect.failed': 'Error en la conexión automática: {error}',
  // settings.diag
  'settings.diag.failed': 'Error en la comprobación',
  'settings.diag.tokenUnset': '(sin definir)',
  'settings.diag.rangeUnlimited': 'sin límite',
  // update
  'update.available': 'La versión {version} está disponible',
  'update.install': 'Actualizar',
  'update.downloading': 'Descargando actualización…',
  'update.none': 'Tienes la última versión',
  'update.checking': 'Buscando actualizaciones…',
  'update.failed': 'Error en la actualización',
  'update.checkFailed': 'No se pudieron buscar actualizaciones: {reason}',
  'update.installedRestartLater': 'Actualización instalada: reinicia la aplicación cuando termine la exportación',
  'update.packageManager': 'Instalado por el gestor de paquetes del sistema: actualiza Quillbox desde él',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys.
  'account.emptyToken': 'Introduce un token.',
  'listing.serverUnreachable': 'No se puede leer el servidor {id}: {message}',
  'listing.directMessagesUnreachable': 'No se pueden leer los mensajes directos: {message}',
  'status.invalidToken': 'El token no es válido o ha caducado.',
  'status.noAccess': 'Sin acceso a este recurso.',
  'status.notFound': 'No encontrado.',
  'status.rateLimited': 'Demasiadas solicitudes: límite de frecuencia alcanzado.',
  'status.serviceError': 'Error del servicio de Discord ({status}).',
  'status.requestFailedWithDetail': 'Error en la solicitud: {detail}',
  'status.requestFailed': 'Error en la solicitud ({status}).',
  'discovery.channelUnreachable': 'No se puede leer el canal {id}: {message}',
  'discovery.categoryOutsideServer': 'La categoría {id} no pertenece a ningún servidor y no se puede expandir',
  'discovery.categoryWithoutChannels': 'La categoría {name} no tiene ningún canal exportable',
  'discovery.forumNotExportable':
    'El foro {name} no se puede exportar por sí mismo (activa la inclusión de hilos para exportar sus publicaciones)',
  'discovery.notAnId': '“{text}” no es un ID de canal y se omitió',
  'run.nothingToExport': 'No hay ningún canal que exportar.',
  'run.channelWithoutMessages': '{channel}: sin mensajes',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Exportando {channel}',
  'run.retrying': 'conexión perdida, reintentando {attempt}/{max}',
  'run.retryingServerError': 'error del servicio, reintentando {attempt}/{max}',
  'run.rateLimited': 'límite de frecuencia alcanzado, esperando {seconds} s',
  'run.engineReturnedNothing': 'Error en la exportación: el motor no devolvió nada',
  'run.outputPathMissing': 'Define primero una ruta de salida.',
  'run.outputPathOverwrites':
    'Al exportar varios canales, la ruta de salida debe ser una carpeta o contener una variable de canal como %C; de lo contrario, los canales se sobrescriben entre sí.',
  'run.mediaDownloadsFailed': {
    one: 'No se pudo descargar {count} archivo multimedia; su enlace apunta a la versión en línea: {files}',
    many: 'No se pudieron descargar {count} de archivos multimedia; sus enlaces apuntan a la versión en línea: {files}',
    other: 'No se pudieron descargar {count} archivos multimedia; sus enlaces apuntan a la versión en línea: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: 'No se pudo descargar {count} archivo multimedia; su enlace apunta a la versión en línea: {files} y {more} más',
    many: 'No se pudieron descargar {count} de archivos multimedia; sus enlaces apuntan a la versión en línea: {files} y {more} más',
    other:
      'No se pudieron descargar {count} archivos multimedia; sus enlaces apuntan a la versión en línea: {files} y {more} más',
  },
  'run.lookupsFailed': {
    one: '{channel}: falló {count} consulta; pueden faltar nombres de miembros, colores de roles, usuarios de reacciones o invitaciones',
    many: '{channel}: fallaron {count} de consultas; pueden faltar nombres de miembros, colores de roles, usuarios de reacciones o invitaciones',
    other:
      '{channel}: fallaron {count} consultas; pueden faltar nombres de miembros, colores de roles, usuarios de reacciones o invitaciones',
  },
  'run.recordsSkipped': {
    one: '{channel}: se omitió {count} registro que no es un mensaje (o no tiene id)',
    many: '{channel}: se omitieron {count} de registros que no son mensajes (o no tienen id)',
    other: '{channel}: se omitieron {count} registros que no son mensajes (o no tienen id)',
  },
  'run.outputPathShared': '{channel}: otro canal de esta exportación da el mismo archivo; este se escribe en {path}',
  'run.outputRenamed':
    '{channel}: ya existe un archivo con ese nombre y se conserva; esta exportación se escribe en {path}',
  'run.upToDate': '{channel}: al día, no hay nada nuevo',
  'run.archiveMismatch':
    'el histórico de esta carpeta se escribió con {option} {archived} y esta exportación pide {asked}; usa las mismas opciones o exporta a otra carpeta para empezar un histórico nuevo',
  'run.archiveBusy': 'Otra exportación está actualizando el histórico de {path}; vuelve a intentarlo cuando termine',
  'run.archiveUnreadable': 'No se puede leer el registro del histórico {path}: {message}',
  'run.archiveNeedsFolder': 'Para actualizar un histórico, la ruta de salida debe ser una carpeta o una plantilla',
  'run.archiveForwardOnly':
    'Un histórico se actualiza empezando por el mensaje más antiguo: desactiva el orden inverso',
  'job.timeError': 'Error en la hora de la exportación.',
  'job.endBeforeStart': 'La hora de fin debe ser posterior a la hora de inicio.',
  'job.tokenRefused': 'El token de autenticación no es válido.',
  'job.channelAccessMissing': 'Falta acceso a este canal.',
  'job.channelNotFound': 'No se encontró ningún canal con el ID indicado.',
  'job.channelInfoFailed': 'No se pudo obtener la información del canal',
  'job.apiError': 'Error de la API de Discord: {status}',
  'job.pagingStalled': 'Las páginas de mensajes no avanzaron: el servicio repitió una página o retrocedió.',
  'job.exportFailed': 'Error en la exportación',
  'job.exportFailedWithReason': 'Error en la exportación: {reason}',
  'job.exportCancelled': 'Exportación cancelada.',
  'job.filterInvalid': 'Expresión de filtro no válida: {message}',
  'filter.unparsable': 'La expresión de filtro no se puede leer a partir de aquí: {message}',
  'file.createFolderFailed': 'No se puede crear la carpeta ({path}): {message}',
  'file.writeFailed': 'No se puede escribir el archivo ({path}): {message}',
  'file.downloadFailedStatus': 'Error en la descarga: HTTP {status}',
  'request.refusedHost': 'Solicitud rechazada, el host no está permitido: {url}',
  'request.badMethod': 'Método HTTP no válido',
  'request.sendFailed': 'Error en la solicitud de red: {message}',
  'request.bodyReadFailed': 'Error al leer la respuesta: {message}',
  'request.bodyUndecodable': 'No se puede decodificar el cuerpo de la solicitud: {message}',
  'request.clientFailed': 'No se puede configurar el cliente HTTP: {message}',
  'request.proxyUnreachable': 'No se puede llegar al proxy {proxy}: {message}',
  'request.proxyRefused': 'El proxy {proxy} rechazó la solicitud: {message}',
  'request.proxyCredentials': 'El proxy {proxy} pide otras credenciales: {message}',
  'diag.reachable': 'accesible (HTTP {status})',
  'diag.timedOut': 'tiempo de espera agotado (red inaccesible)',
  'diag.refused': 'conexión rechazada (red inaccesible)',
  'file.writeRefusedNul': 'No se puede escribir el archivo: la ruta contiene un carácter NUL',
  'file.pathRefusedNul': 'Ruta no válida: contiene un carácter NUL',
  'file.listRefusedNul': 'No se puede leer la carpeta: la ruta contiene un carácter NUL',
  'file.pathNotAbsolute': 'No es una ruta absoluta: {path}',
  'file.listFailed': 'No se puede leer la carpeta ({path}): {message}',
  'file.downloadFailed': 'Error en la descarga ({url}): {message}',
  'file.downloadReadFailed': 'No se puede leer la descarga ({url}): {message}',
  'file.downloadFailedHttp': 'Error en la descarga ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'No se puede abrir la carpeta: {message}',
  'file.pickerTitle': 'Elegir dónde guardar',
  'file.pickerFailed': 'No se puede abrir el selector de archivos: {message}',
  'settingsFile.readFailed': 'No se pueden leer los ajustes: {message}',
  'settingsFile.parseFailed': 'No se pueden interpretar los ajustes: {message}',
  'settingsFile.writeFailed': 'No se pueden escribir los ajustes: {message}',
  'settingsFile.createFolderFailed': 'No se puede crear la carpeta de ajustes: {message}',
  'command.notFound': 'no se encontró el comando {name}',
  'command.argsNotMap': 'argumentos no válidos para el comando `{name}`: tipo no válido: {kind}, se esperaba un objeto',
  'command.argMissing':
    'argumento `{key}` no válido para el comando `{name}`: al comando {name} le falta la clave obligatoria {key}',
  'command.argWrongType':
    'argumento `{key}` no válido para el comando `{name}`: tipo no válido: {kind}, se esperaba {expected}',
  'command.argInvalid': 'argumento `{key}` no válido para el comando `{name}`: {problem}',
  'command.failed': 'el comando {name} falló',
  'command.invalidCall': 'llamada no válida: {message}',
  'command.callNotText': 'llamada no válida: el mensaje debe ser el texto JSON de una llamada',
  'command.noName': 'llamada no válida: falta el nombre del comando',
  'window.closing': 'la ventana se está cerrando',
  'window.noPanel': 'no hay ninguna ventana donde mostrar el panel',
  'serve.cannotListen': 'no se puede escuchar en 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'esta página no tiene ninguna exportación {id}',
  'engine.noAccount': 'no hay ninguna cuenta conectada en esta página',
  'engine.unknownTokenType': 'tipo de token desconocido «{type}»',
  'engine.invalidRequest': 'solicitud de exportación no válida: {reason}',
  'updater.checkFailed': 'error al buscar actualizaciones: {message}',
  'updater.failed': 'error al actualizar: {message}',
  'updater.notFound': 'no se encontró la actualización {version}',
  'updater.relaunchFailed': 'no se pudo reiniciar',
  'updater.notWebAddress': 'no es una dirección web: {url}',
  description: '{description}',
};

export default es;
