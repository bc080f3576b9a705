// Italian.
import type { Messages } from './en';

const it: Messages = {
  // common
  'common.cancel': 'Annulla',
  'common.close': 'Chiudi',
  'common.browse': 'Sfoglia…',
  'common.edit': 'Modifica →',
  'common.browseFailed': 'Impossibile aprire la selezione file',
  'common.exportFailed': 'Esportazione non riuscita',
  'common.pickOutputFile': 'Scegli il file di output',
  'common.pickAssetsDir': 'Scegli la cartella dei media',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'Scegli la cartella di destinazione',
  'common.browseFailedWhy': 'Impossibile aprire il selettore di file: {reason}. Scrivi invece il percorso nel campo.',
  // nav
  'nav.home': 'Home',
  'nav.help': 'Guida',
  'nav.settings': 'Impostazioni',
  'nav.main': 'Navigazione principale',
  // header
  'header.account': 'Account: {value}',
  'header.account.title': 'Gestisci account',
  'header.account.connected': 'Non connesso',
  'header.account.name': 'account',
  'header.help': 'Guida',
  // home.empty
  'home.empty.title': 'Non connesso a Discord',
  'home.empty.action': 'Connetti account',
  'home.empty.desc':
    'Fai clic sul badge dell’account in alto a destra e incolla il tuo token per connetterti e iniziare a esportare.',
  // home.channel
  'home.channel.none': 'Nessun canale selezionato',
  'home.channel.manual': {
    one: '{count} canale indicato manualmente',
    many: '{count} di canali indicati manualmente',
    other: '{count} canali indicati manualmente',
  },
  'home.channel.manualIds': {
    one: '{count} ID di canale indicato manualmente',
    many: '{count} di ID di canale indicati manualmente',
    other: '{count} ID di canale indicati manualmente',
  },
  'home.channel.pick': 'Fai clic per scegliere i canali da esportare',
  'home.channel.extra': ' + {count} a mano',
  'home.channel.multi': {
    one: '{count} canale selezionato{extra} · esportazione in parallelo',
    many: '{count} di canali selezionati{extra} · esportazione in parallelo',
    other: '{count} canali selezionati{extra} · esportazione in parallelo',
  },
  // home.range
  'home.range.label': '⏱ Intervallo di tempo',
  'home.range.presets': 'Intervalli predefiniti',
  'home.range.1d': 'Ultime 24 ore',
  'home.range.7d': 'Ultimi 7 giorni',
  'home.range.30d': 'Ultimi 30 giorni',
  'home.range.month': 'Questo mese',
  'home.range.year': 'Quest’anno',
  'home.range.all': 'Tutta la cronologia',
  'home.range.custom': 'Personalizzato',
  'home.range.start': 'Da',
  'home.range.end': 'A',
  'home.range.startDate': 'Data di inizio',
  'home.range.startTime': 'Ora di inizio',
  'home.range.endDate': 'Data di fine',
  'home.range.endTime': 'Ora di fine',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Posizione di output',
  'home.output.vars': 'Variabili del modello',
  'home.output.vars.title': 'Mostra le variabili del modello di percorso',
  'home.output.path': 'Percorso di output',
  'home.output.remember': 'Ricorda',
  'home.output.modeDir': 'Modalità cartella: ogni canale viene salvato in un file separato, con nome automatico.',
  'home.output.modeFile':
    'Modalità file: il percorso viene usato così com’è; %C / %G vengono sostituiti per ogni canale.',
  'home.output.update': 'Aggiorna l’archivio in questa cartella',
  'home.output.updateHint':
    'Esporta solo i messaggi successivi all’ultimo già presente in questa cartella, in nuovi file accanto ai precedenti. I messaggi modificati o eliminati dopo l’archiviazione restano com’erano.',
  'home.output.vars.hint': 'Fai clic su una variabile per inserirla nel punto del cursore',
  'home.output.vars.collapse': 'Comprimi',
  'home.output.vars.ruleTitle': 'Regola',
  'home.output.vars.rule':
    'Quando esporti più canali, il percorso può essere una <strong>cartella</strong> (senza estensione: l’app genera il nome del file) oppure contenere variabili come <strong>%C</strong> (un file per canale). Con un nome di file fisso senza variabili, i canali si sovrascrivono a vicenda.',
  'home.output.var.channelName': 'Nome del canale',
  'home.output.var.channelId': 'ID del canale',
  'home.output.var.categoryName': 'Nome della categoria',
  'home.output.var.categoryId': 'ID della categoria',
  'home.output.var.guildName': 'Nome del server',
  'home.output.var.guildId': 'ID del server',
  'home.output.var.categoryPos': 'Posizione della categoria',
  'home.output.var.channelPos': 'Posizione del canale',
  'home.output.var.date': 'Data',
  'home.output.var.startDate': 'Data di inizio',
  'home.output.var.endDate': 'Data di fine',
  'home.output.var.literal': '% letterale',
  // home.format
  'home.format.label': '📄 Formato',
  'home.format.group': 'Formato di esportazione',
  // home.export
  'home.export.button': 'Esporta',
  'home.export.running': 'Esportazione…',
  'home.export.needAccount': 'Prima connetti il tuo account Discord',
  'home.export.needChannel': 'Prima scegli i canali da esportare',
  'home.export.done': {
    one: '✓ Esportazione completata · {count} messaggio scritto',
    many: '✓ Esportazione completata · {count} di messaggi scritti',
    other: '✓ Esportazione completata · {count} messaggi scritti',
  },
  'home.export.cancelledDone': {
    one: '⏹ Esportazione annullata · {count} messaggio scritto',
    many: '⏹ Esportazione annullata · {count} di messaggi scritti',
    other: '⏹ Esportazione annullata · {count} messaggi scritti',
  },
  'home.export.channelAdded': {
    one: '{channel}: aggiunto {count} nuovo messaggio',
    many: '{channel}: aggiunti {count} di nuovi messaggi',
    other: '{channel}: aggiunti {count} nuovi messaggi',
  },
  'home.export.channelUpToDate': '{channel}: aggiornato',
  'home.export.locate': 'Mostra',
  'home.export.openFolder': 'Apri la cartella',
  'home.export.failed': {
    one: 'Esportazione non riuscita per {count} canale',
    many: 'Esportazione non riuscita per {count} di canali',
    other: 'Esportazione non riuscita per {count} canali',
  },
  'home.export.warnings': {
    one: '{count} avviso',
    many: '{count} di avvisi',
    other: '{count} avvisi',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Esportazione in corso',
  'home.export.cancel': 'Annulla l’esportazione',
  'home.export.cancelling': 'Annullamento…',
  'home.export.wait.rateLimit': 'in attesa del limite di frequenza del servizio · {seconds} s',
  'home.export.wait.serverError': 'errore del servizio, nuovo tentativo {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'connessione persa, nuovo tentativo {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Canali in esportazione',
  'home.export.notWritten': 'Non scritti: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Prima connetti il tuo account Discord',
  'home.toast.badRange': 'Formato dell’intervallo di tempo non valido',
  'home.toast.cannotOpenFolder': 'Impossibile aprire la cartella',
  'home.toast.cannotLocate': 'Impossibile mostrare il file',
  'home.toast.cannotLocateWhy': 'Impossibile mostrare il file: {reason}. Aprilo tu dal percorso indicato.',
  'home.toast.cannotOpenFolderWhy': 'Impossibile aprire la cartella: {reason}. Aprila tu dal percorso indicato.',
  'home.toast.pathFixed': 'Nome di file fisso senza variabili: i canali si sovrascriveranno a vicenda',
  'home.toast.range.startDate': 'La data di inizio deve essere nel formato YYYY/MM/DD',
  'home.toast.range.endDate': 'La data di fine deve essere nel formato YYYY/MM/DD',
  'home.toast.range.startTime': 'L’ora di inizio deve essere nel formato HH:mm:ss',
  'home.toast.range.endTime': 'L’ora di fine deve essere nel formato HH:mm:ss',
  'home.toast.range.missingEnd': 'Inserisci l’ora di fine',
  'home.toast.range.startAfterEnd': 'L’ora di inizio non può essere successiva all’ora di fine',
  'home.toast.channelsFailed': {
    one: 'Esportazione non riuscita per {count} canale',
    many: 'Esportazione non riuscita per {count} di canali',
    other: 'Esportazione non riuscita per {count} canali',
  },
  'home.toast.done': {
    one: 'Esportazione completata: {count} file',
    many: 'Esportazione completata: {count} di file',
    other: 'Esportazione completata: {count} file',
  },
  'home.toast.cancelled': 'Esportazione annullata: i file dei canali completati vengono mantenuti',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Suddividi ogni {count} messaggio',
    many: 'Suddividi ogni {count} di messaggi',
    other: 'Suddividi ogni {count} messaggi',
  },
  'home.adv.partitionSize': 'Suddividi a {value}',
  'home.adv.filter': 'Regole di filtro',
  'home.adv.reverse': 'Ordine inverso',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Scarica i media',
  'home.adv.reuse': 'Riutilizza i media',
  'home.adv.locale': 'Impostazioni locali {value}',
  'home.adv.utc': 'Normalizzazione UTC',
  'home.adv.thread': 'Thread {value}',
  'home.adv.assetsDir': 'Cartella dei media personalizzata',
  'home.adv.none': 'Nessuno',
  // account
  'account.title': 'Account Discord',
  'account.tab.user': 'Token utente',
  'account.tab.bot': 'Token bot',
  'account.token.placeholder': 'Incolla il token',
  'account.token.hint.user':
    'Un token utente può leggere tutti i server a cui ti sei unito (nel rispetto dei Termini di servizio di Discord).',
  'account.token.hint.bot':
    'Un token bot può leggere solo i server per cui è stato autorizzato dall’amministratore del server.',
  'account.token.help.title': 'Non sai come ottenere un token?',
  'account.token.user.steps':
    '<b>Token utente</b>\n' +
    '1. Apri l’<a href="https://discord.com/app">app web di Discord</a> nel browser ed effettua l’accesso\n' +
    '2. Premi <b>F12</b>, passa alla scheda <b>Network</b> (Rete) e ricarica la pagina\n' +
    '3. Fai clic su una qualsiasi richiesta a <code>/api/v9/…</code>, apri <b>Request Headers</b> (intestazioni della richiesta) e copia il valore di <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token bot</b>\n' +
    '1. Apri il <a href="https://discord.com/developers/applications">Portale sviluppatori di Discord</a> e crea o scegli un’applicazione\n' +
    '2. Vai su <b>Bot</b> → <b>Reset Token</b> e copia il token (viene mostrato una sola volta)\n' +
    '3. Attiva <b>Message Content Intent</b>, poi invita il bot con l’<b>OAuth2 URL Generator</b> (scope <code>bot</code>; permessi View Channels e Read Message History)',
  'account.token.help.desc':
    'L’estensione per browser di Quillbox non richiede alcun token: esporta direttamente dalla scheda di Discord in cui hai effettuato l’accesso, interamente sul tuo computer.',
  'account.token.help.btn': 'Esporta senza token (estensione per browser)',
  'account.error.empty': 'Inserisci un token',
  'account.error.invalid': 'Token non valido',
  'account.ok.connected': 'Connesso: {name}',
  'account.ok.disconnected': 'Disconnesso',
  'account.connected.current': 'Account attuale:',
  'account.connected.loaded': 'Caricati {guilds} · {channels}',
  'account.connected.serverCount': {
    one: '{count} server',
    many: '{count} di server',
    other: '{count} server',
  },
  'account.connected.channelCount': {
    one: '{count} canale',
    many: '{count} di canali',
    other: '{count} canali',
  },
  'account.connected.disconnect': 'Disconnetti',
  'account.connect': 'Connetti',
  'account.connecting': 'Connessione…',
  'account.close': 'Chiudi',
  // drawer
  'drawer.aria': 'Scegli i canali da esportare',
  'snackbar.region': 'Notifiche',
  'drawer.step1.title': 'Scegli un server',
  'drawer.step1.selected': {
    one: '{count} canale selezionato',
    many: '{count} di canali selezionati',
    other: '{count} canali selezionati',
  },
  'drawer.step1.search': 'Cerca server…',
  'drawer.step1.noMatch': 'Nessun server corrispondente',
  'drawer.step1.empty': 'Nessun server disponibile',
  'drawer.step1.channelCount': {
    one: '{count} canale',
    many: '{count} di canali',
    other: '{count} canali',
  },
  'drawer.step1.tip': 'Scegli prima un server, poi i suoi canali.',
  'drawer.step1.done': 'Fatto ({count})',
  'drawer.step2.back': 'Torna all’elenco dei server',
  'drawer.step2.title': 'Canali',
  'drawer.step2.selected': {
    one: '{count} selezionato',
    many: '{count} selezionati',
    other: '{count} selezionati',
  },
  'drawer.step2.search': 'Cerca canali…',
  'drawer.step2.noMatch': 'Nessun canale corrispondente',
  'drawer.step2.empty': 'Nessun canale da mostrare in questo server',
  'drawer.step2.forum': '(forum, non esportabile)',
  'drawer.step2.tip': {
    one: '{name} · {count} selezionato in questo server',
    many: '{name} · {count} selezionati in questo server',
    other: '{name} · {count} selezionati in questo server',
  },
  'drawer.step2.total': {
    one: '{count} canale selezionato in totale',
    many: '{count} di canali selezionati in totale',
    other: '{count} canali selezionati in totale',
  },
  'drawer.selectAll': 'Seleziona tutto',
  'drawer.deselectAll': 'Deseleziona tutto',
  'drawer.selectAllOf': 'Seleziona tutto in {name}',
  'drawer.dm': 'Messaggi diretti',
  // date
  'date.picker': 'Scegli una data',
  'date.prevMonth': 'Mese precedente',
  'date.nextMonth': 'Mese successivo',
  'date.hint': 'Scegli una data',
  'date.hintRange': 'Scegli un’altra data come fine',
  'date.hintTime': 'Scegli data e ora',
  'date.today': 'Oggi',
  'date.now': 'Adesso',
  'date.hour': 'h',
  'date.minute': 'min',
  'date.second': 's',
  'date.aria': 'Selettore data',
  'date.timePicker': 'Scegli l’ora da modificare',
  'date.label.time': 'Ora',
  'date.label.hour': 'Ora',
  'date.label.minute': 'Minuto',
  'date.label.second': 'Secondo',
  'date.label.start': 'Inizio',
  'date.label.end': 'Fine',
  'date.label.startTime': 'Ora di inizio',
  'date.label.endTime': 'Ora di fine',
  'date.week.0': 'lun',
  'date.week.1': 'mar',
  'date.week.2': 'mer',
  'date.week.3': 'gio',
  'date.week.4': 'ven',
  'date.week.5': 'sab',
  'date.week.6': 'dom',
  // settings.account
  'settings.account.title': 'Account Discord',
  'settings.account.desc':
    'Il token serve a leggere canali e messaggi. Sei tu a decidere se salvarlo su questo computer.',
  'settings.account.status': 'Stato della connessione',
  'settings.account.connected': '● Connesso · {name}',
  'settings.account.disconnected': '○ Non connesso',
  'settings.account.tokenType': 'Tipo di token',
  'settings.account.tokenType.hint.user': 'Può leggere tutti i server a cui ti sei unito',
  'settings.account.tokenType.hint.bot': 'Può leggere solo i server autorizzati',
  'settings.account.remember': 'Ricorda il token',
  'settings.account.remember.hint': 'Se disattivato, viene conservato solo per questa sessione',
  'settings.account.actions': 'Azioni',
  'settings.account.change': 'Cambia account',
  'settings.account.clear': 'Cancella le credenziali',
  'settings.account.cleared': 'Credenziali locali cancellate',
  // settings.export
  'settings.export.title': 'Impostazioni di esportazione',
  'settings.export.desc':
    'Corrispondono alle opzioni da riga di comando di Logwright. Nella Home puoi cambiare rapidamente canale, tempo e formato; il resto si trova qui.',
  // settings.scope
  'settings.scope.title': 'Ambito',
  'settings.scope.desc': 'Scegli i canali e i thread da esportare',
  'settings.scope.label': 'Ambito dell’esportazione',
  'settings.scope.hint':
    'Fai clic sulla scheda dei canali nella Home, scegli un server, poi i suoi canali. Il numero viene mostrato qui.',
  'settings.scope.selected': 'Canali selezionati',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Scegli →',
  'settings.scope.manual': 'ID manuali',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Lascia vuoto per usare i canali selezionati sopra. Un <b>ID di categoria</b> include tutti i canali di quella categoria; separa più ID con virgole.',
  'settings.scope.manual.notIds': {
    one: '{text} non è un ID di canale',
    many: '{text} non sono ID di canale',
    other: '{text} non sono ID di canale',
  },
  // settings.output
  'settings.output.title': 'Output',
  'settings.output.desc': 'Percorso di output · suddivisione · formato',
  'settings.output.path': 'Percorso di output predefinito',
  'settings.output.path.hint':
    'Percorso del file o della cartella di output. Se indichi una cartella, i nomi dei file vengono generati automaticamente. Variabili del modello:',
  'settings.output.partition': 'Suddivisione',
  'settings.output.partition.none': 'Nessuna',
  'settings.output.partition.count': 'Per numero di messaggi',
  'settings.output.partition.size': 'Per dimensione del file',
  'settings.output.partition.hint': 'Per la dimensione usa unità come 10mb / 500kb; per il numero, un numero semplice.',
  'settings.output.format': 'Formato predefinito',
  'settings.output.format.hint':
    'Cambiare il formato nella Home sostituisce questa impostazione predefinita; al prossimo avvio torna a valere.',
  // settings.filter
  'settings.filter.title': 'Filtro',
  'settings.filter.desc': 'Filtro e ordine dei messaggi',
  'settings.filter.label': 'Filtro dei messaggi',
  'settings.filter.placeholder': 'Vuoto = nessun filtro',
  'settings.filter.hint':
    'Usa la sintassi del filtro dei messaggi di Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> e <code>has:</code>, dove <code>has:</code> accetta link, embed, file, video, image, sound, pin o invite.',
  'settings.filter.cheat': 'Promemoria',
  'settings.filter.cheat1': 'Solo le immagini di una persona',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Escludi i bot',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Con allegato o link',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Raggruppamento',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Frase esatta',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Ordine inverso',
  'settings.filter.reverse.hint': 'Prima i più recenti',
  'settings.filter.markdown': 'Formatta come Markdown',
  // settings.media
  'settings.media.title': 'Media',
  'settings.media.desc': 'Download e riutilizzo degli allegati',
  'settings.media.download': 'Scarica i media',
  'settings.media.download.hint': 'Le immagini e gli allegati delle chat vengono scaricati in locale',
  'settings.media.reuse': 'Riutilizza i media',
  'settings.media.dir': 'Cartella dei media',
  'settings.media.dir.placeholder': 'Vuoto = ricavata dal percorso di output',
  'settings.media.reuse.hint.on': 'I file già scaricati non vengono richiesti di nuovo',
  'settings.media.reuse.hint.off': 'Attiva prima «Scarica i media»',
  'settings.media.reuse.needDownload': 'Attiva prima «Scarica i media»',
  // settings.ui
  'settings.ui.title': 'Interfaccia e aspetto',
  'settings.ui.desc': 'Impostazioni solo di visualizzazione; non influiscono sul contenuto esportato.',
  'settings.ui.theme': 'Tema',
  'settings.ui.theme.light': 'Chiaro',
  'settings.ui.theme.dark': 'Scuro',
  'settings.ui.theme.system': 'Segui il sistema',
  'settings.ui.language': 'Lingua dell’interfaccia',
  'settings.ui.language.system': 'Segui il sistema',
  'settings.ui.language.hint':
    'Segue la lingua del sistema ogni volta che cambia; se non è possibile determinarla, viene usato l’inglese.',
  // settings.content
  'settings.content.title': 'Contenuto e fuso orario',
  'settings.content.desc':
    'Determina come orari e contenuti appaiono nei file esportati, indipendentemente dalla lingua dell’interfaccia.',
  'settings.content.locale': 'Impostazioni locali',
  'settings.content.locale.system': 'Segui il sistema',
  'settings.content.locale.hint': 'Determina il formato di date e numeri nei file esportati',
  'settings.content.utc': 'Normalizzazione UTC',
  'settings.content.utc.hint': 'Converti tutti gli orari in UTC',
  'settings.content.thread': 'Inclusione dei thread',
  'settings.content.thread.none': 'Nessuno',
  'settings.content.thread.active': 'Solo attivi',
  'settings.content.thread.all': 'Tutti',
  'settings.content.thread.hint':
    'I thread richiedono richieste API aggiuntive e sono più lenti; i thread dei canali forum vengono recuperati a parte',
  // settings.network
  'settings.network.title': 'Rete e concorrenza',
  'settings.network.desc':
    'Controlla la frequenza delle richieste e il parallelismo: valori troppo alti possono attivare i limiti di frequenza di Discord.',
  'settings.network.rate': 'Strategia dei limiti di frequenza',
  'settings.network.rate.optimal': 'Standard',
  'settings.network.rate.optimal.hint':
    'Rispetta ogni intestazione di limite di frequenza restituita da Discord (la più sicura, predefinita)',
  'settings.network.rate.burst': 'Flessibile',
  'settings.network.rate.burst.hint':
    'Rispetta solo i limiti indicativi per i token utente; i token bot funzionano senza restrizioni (i 429 vengono comunque ritentati)',
  'settings.network.rate.disabled': 'Aggressiva',
  'settings.network.rate.disabled.hint':
    'Ignora del tutto i limiti di frequenza: la più veloce, ma può provocare errori 429',
  'settings.network.parallel': 'Canali in parallelo',
  'settings.network.parallel.hint': 'Quanti canali esportare contemporaneamente, da 1 a 16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Sistema',
  'settings.network.proxy.none': 'Nessuno',
  'settings.network.proxy.custom': 'Personalizzato',
  'settings.network.proxy.hint.system':
    "Usa le impostazioni proxy del desktop, o le variabili d'ambiente http_proxy e https_proxy",
  'settings.network.proxy.hint.none': 'Si connette direttamente, senza proxy',
  'settings.network.proxy.hint.custom': 'Ogni richiesta passa da questo proxy; HTTPS lo attraversa in un tunnel',
  'settings.network.proxy.address': 'Indirizzo del proxy',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// o socks5h:// (il proxy risolve i nomi host), poi host:porta',
  'settings.network.proxy.invalid':
    'Non è un indirizzo proxy: inizia con http://, https://, socks5:// o socks5h:// e indica un host',
  'settings.network.proxy.username': 'Nome utente',
  'settings.network.proxy.password': 'Password',
  'settings.network.proxy.credentials.hint':
    'Facoltativo. La password è conservata nel portachiavi di sistema, mai nel file delle impostazioni',
  // settings.advanced
  'settings.advanced.title': 'Avanzate',
  'settings.advanced.desc': 'Diagnostica e informazioni.',
  'settings.advanced.summary': 'Opzioni avanzate attive',
  'settings.advanced.diagnostics': 'Diagnostica di rete',
  'settings.advanced.check': 'Verifica la connettività',
  'settings.advanced.checking': 'Verifica in corso…',
  'settings.advanced.logs': 'Apri la cartella dei log',
  'settings.advanced.copy': 'Copia la diagnostica',
  'settings.advanced.copied': 'Diagnostica copiata negli appunti',
  'settings.advanced.copyFailed': 'Copia non riuscita',
  'settings.advanced.connResult': 'Risultati della connettività',
  'settings.advanced.connNote':
    'Se una voce di Discord indica «rete non raggiungibile», questo computer non riesce a raggiungere Discord (proxy / firewall / blocco regionale): non è un problema dell’app.',
  'settings.advanced.viaProxy': 'tramite {proxy}',
  // settings.about
  'settings.about.title': 'Informazioni',
  'settings.about.desc': 'Informazioni sulla versione e su come ottenere la più recente.',
  'settings.about.version': 'Versione attuale',
  'settings.about.download': 'Ottieni l’ultima versione',
  'settings.about.download.btn': 'Vai alla pagina di download',
  'settings.about.download.hint':
    'Se l’aggiornamento automatico non è disponibile, scarica l’ultima versione dalla pagina di download',
  'settings.about.downloadFailed': 'Impossibile aprire la pagina di download',
  'settings.about.update': 'Aggiornamenti',
  'settings.about.update.btn': 'Cerca aggiornamenti',
  'settings.about.update.hint': 'Verificati automaticamente all’avvio',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Impossibile aprire la selezione file',
  'settings.toast.cannotOpenLog': 'Impossibile aprire la cartella dei log',
  'settings.toast.cannotOpenLogWhy':
    'Impossibile aprire la cartella dei log: {reason}. Aprila invece dal file manager.',
  // help.faq
  'help.faq.title': 'Domande frequenti',
  'help.faq.desc': 'Fai clic su una domanda per vedere la risposta.',
  'help.faq.connect.q': 'Come collego il mio account Discord?',
  'help.faq.connect.a':
    'Fai clic sul badge dell’account in alto a destra e incolla il tuo token nella finestra. I token utente e i token bot si ottengono in posti diversi.\n\n' +
    'Token utente:\n' +
    '1. Apri l’app web di Discord nel browser ed effettua l’accesso\n' +
    '2. Premi F12 → scheda Network → ricarica la pagina\n' +
    '3. Trova una qualsiasi richiesta /api/v9/ e copia il valore della sua intestazione authorization\n\n' +
    'Token bot:\n' +
    '1. Crea un’applicazione nel Portale sviluppatori di Discord\n' +
    '2. Bot → Reset Token → copialo (viene mostrato una sola volta)\n' +
    '3. Invita il bot nel tuo server con l’OAuth2 URL Generator\n\n' +
    'L’estensione per browser di Quillbox ti guida passo passo: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Il mio token è al sicuro?',
  'help.faq.token-safety.a':
    'Un token equivale alle tue credenziali di accesso: non condividerlo mai con nessuno.\n\n' +
    'Questa app non invia mai il tuo token a server diversi da quelli di Discord. Puoi disattivare «Ricorda il token» in Impostazioni → Account Discord, così la credenziale resta valida solo per la sessione corrente.\n\n' +
    'Se pensi che il tuo token sia stato divulgato, rimuovi subito l’autorizzazione in Discord → Impostazioni → Dispositivi.',
  'help.faq.output-path.q': 'Cosa significano %C e %G nel percorso di output?',
  'help.faq.output-path.a':
    'Sono variabili del modello di percorso, sostituite con i valori reali al momento dell’esportazione:\n\n' +
    '%C nome del canale     %c ID del canale       %T nome categoria     %t ID categoria\n' +
    '%G nome del server     %g ID del server       %P pos. categoria     %p pos. del canale\n' +
    '%a data di inizio      %b data di fine        %d oggi               %% % letterale\n\n' +
    'Quando esporti più canali, il percorso deve essere una cartella (senza estensione: l’app genera il nome del file) o contenere una variabile per canale come %C; altrimenti tutti i canali scrivono nello stesso file e si sovrascrivono a vicenda.',
  'help.faq.format.q': 'Quali formati di esportazione sono supportati?',
  'help.faq.format.a':
    'Cinque formati, esattamente gli stessi di Logwright:\n\n' +
    'Text           testo semplice, ideale per una lettura rapida\n' +
    'HTML (Dark)    pagina web con tema scuro e rendering Markdown\n' +
    'HTML (Light)   pagina web con tema chiaro\n' +
    'CSV            una tabella, comoda per Excel / Numbers\n' +
    'JSON           dati strutturati, ideali per ulteriori elaborazioni\n\n' +
    'L’HTML esportato si apre direttamente nel browser, con immagini ed emoji mostrate nella pagina o come link.',
  'help.faq.troubleshoot.q': 'Cosa fare se un’esportazione non riesce?',
  'help.faq.troubleshoot.a':
    'Controlla questi punti nell’ordine:\n\n' +
    '1. Il token è scaduto? Copiane uno nuovo\n' +
    '2. L’account ha il permesso di leggere il canale? Un token bot deve essere invitato e avere l’accesso\n' +
    '3. L’intervallo di tempo è sensato? L’ora di fine deve essere successiva all’ora di inizio\n' +
    '4. C’è abbastanza spazio su disco? Il download dei media occupa molto spazio\n\n' +
    'Se il problema persiste, fai clic su «Copia la diagnostica» in Impostazioni → Avanzate e inviaci il risultato.',
  // help.token
  'help.token.title': 'Ottieni il tuo token Discord',
  'help.token.desc':
    'I token utente e i token bot si ottengono in modi completamente diversi: scegli quello che ti serve. Non vuoi avere a che fare con i token? L’estensione per browser esporta senza.',
  'help.token.user.title': 'Token utente',
  'help.token.user.step1': 'Apri l’app web di Discord nel browser ed effettua l’accesso',
  'help.token.user.step2': 'Premi F12 → scheda Network → ricarica la pagina',
  'help.token.user.step3':
    'Copia l’intestazione authorization da una qualsiasi richiesta /api/v9/, poi incollala nella finestra dell’account',
  'help.token.bot.title': 'Token bot',
  'help.token.bot.step1': 'Crea un’applicazione nel Portale sviluppatori di Discord',
  'help.token.bot.step2': 'Bot → Reset Token → copialo (viene mostrato una sola volta)',
  'help.token.bot.step3': 'Invita il bot nel tuo server, poi incolla il token nella finestra dell’account',
  'help.token.btn': 'Esporta senza token (estensione per browser)',
  'help.token.note':
    'L’estensione per browser non richiede un token: legge la scheda di Discord in cui hai già effettuato l’accesso ed esporta tutto in locale.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Per iniziare',
  'help.start.desc': 'Tre passaggi per la tua prima esportazione.',
  'help.start.step1': 'Connetti il tuo account',
  'help.start.step1d': 'Fai clic sul badge dell’account in alto a destra e incolla il tuo token Discord',
  'help.start.step2': 'Scegli i canali',
  'help.start.step2d':
    'Fai clic sulla scheda dei canali nella Home, scegli un server e seleziona i canali; per l’intervallo di tempo ci sono valori predefiniti',
  'help.start.step3': 'Esporta',
  'help.start.step3d':
    'Conferma posizione di output e formato, poi fai clic su Esporta. Subito dopo puoi mostrare il file.',
  'help.start.link1': 'Come connettersi?',
  'help.start.link2': 'Variabili di percorso',
  'help.start.link3': 'Confronto dei formati',
  // help.more
  'help.more.title': 'Serve altro aiuto?',
  'help.more.desc': 'Hai trovato un bug o vuoi una funzione? Faccelo sapere.',
  'help.more.settings': 'Apri le impostazioni per risolvere i problemi',
  'help.more.site': 'Visita il sito di Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — Creatori di strumenti professionali per Discord. 👉 Altri strumenti',
  // app
  'app.autoConnect.failed': 'Connessione automatica non riuscita: {error}',
  // settings.diag
  'settings.diag.failed': 'Verifica non riuscita',
  'settings.diag.tokenUnset': '(non impostato)',
  'settings.diag.rangeUnlimited': 'illimitato',
  // update
  'update.available': 'È disponibile la versione {version}',
  'update.install': 'Aggiorna',
  'update.downloading': 'Download dell’aggiornamento…',
  'update.none': 'Hai già l’ultima versione',
  'update.checking': 'Ricerca di aggiornamenti…',
  'update.failed': 'Aggiornamento non riuscito',
  'update.checkFailed': 'Impossibile controllare gli aggiornamenti: {reason}',
  'update.installedRestartLater': 'Aggiornamento installato: riavvia l’app al termine dell’esportazione',
  'update.packageManager': 'Installato dal gestore di pacchetti del sistema: aggiorna Quillbox tramite esso',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys.
  'account.emptyToken': 'Inserisci un token.',
  'listing.serverUnreachable': 'Impossibile leggere il server {id}: {message}',
  'listing.directMessagesUnreachable': 'Impossibile leggere i messaggi diretti: {message}',
  'status.invalidToken': 'Il token non è valido o è scaduto.',
  'status.noAccess': 'Nessun accesso a questa risorsa.',
  'status.notFound': 'Non trovato.',
  'status.rateLimited': 'Troppe richieste: limite di frequenza raggiunto.',
  'status.serviceError': 'Errore del servizio Discord ({status}).',
  'status.requestFailedWithDetail': 'Richiesta non riuscita: {detail}',
  'status.requestFailed': 'Richiesta non riuscita ({status}).',
  'discovery.channelUnreachable': 'Impossibile leggere il canale {id}: {message}',
  'discovery.categoryOutsideServer': 'La categoria {id} non appartiene a un server e non può essere espansa',
  'discovery.categoryWithoutChannels': 'La categoria {name} non ha canali esportabili',
  'discovery.forumNotExportable':
    'Il forum {name} non può essere esportato direttamente (attiva l’inclusione dei thread per esportarne i post)',
  'discovery.notAnId': '“{text}” non è un ID di canale ed è stato escluso',
  'run.nothingToExport': 'Nessun canale da esportare.',
  'run.channelWithoutMessages': '{channel}: nessun messaggio',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Esportazione di {channel}',
  'run.retrying': 'connessione persa, nuovo tentativo {attempt}/{max}',
  'run.retryingServerError': 'errore del servizio, nuovo tentativo {attempt}/{max}',
  'run.rateLimited': 'limite di frequenza raggiunto, attesa di {seconds} s',
  'run.engineReturnedNothing': 'Esportazione non riuscita: il motore non ha restituito nulla',
  'run.outputPathMissing': 'Imposta prima un percorso di output.',
  'run.outputPathOverwrites':
    'Quando esporti più canali, il percorso di output deve essere una cartella o contenere una variabile di canale come %C; altrimenti i canali si sovrascrivono a vicenda.',
  'run.mediaDownloadsFailed': {
    one: 'Impossibile scaricare {count} file multimediale; il suo link punta alla versione online: {files}',
    many: 'Impossibile scaricare {count} di file multimediali; i loro link puntano alla versione online: {files}',
    other: 'Impossibile scaricare {count} file multimediali; i loro link puntano alla versione online: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: 'Impossibile scaricare {count} file multimediale; il suo link punta alla versione online: {files} e altri {more}',
    many: 'Impossibile scaricare {count} di file multimediali; i loro link puntano alla versione online: {files} e altri {more}',
    other:
      'Impossibile scaricare {count} file multimediali; i loro link puntano alla versione online: {files} e altri {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} ricerca non riuscita; potrebbero mancare nomi dei membri, colori dei ruoli, utenti delle reazioni o inviti',
    many: '{channel}: {count} di ricerche non riuscite; potrebbero mancare nomi dei membri, colori dei ruoli, utenti delle reazioni o inviti',
    other:
      '{channel}: {count} ricerche non riuscite; potrebbero mancare nomi dei membri, colori dei ruoli, utenti delle reazioni o inviti',
  },
  'run.recordsSkipped': {
    one: '{channel}: escluso {count} record che non è un messaggio (o non ha un id)',
    many: '{channel}: esclusi {count} di record che non sono messaggi (o non hanno un id)',
    other: '{channel}: esclusi {count} record che non sono messaggi (o non hanno un id)',
  },
  'run.outputPathShared':
    '{channel}: un altro canale di questa esportazione corrisponde allo stesso file; questo viene scritto in {path}',
  'run.outputRenamed':
    '{channel}: esiste già un file con questo nome, che viene mantenuto; questa esportazione viene scritta in {path}',
  'run.upToDate': '{channel}: aggiornato, niente di nuovo',
  'run.archiveMismatch':
    'l’archivio in questa cartella è stato scritto con {option} {archived}, questa esportazione richiede {asked}; usa le stesse opzioni, oppure esporta in un’altra cartella per iniziare un nuovo archivio',
  'run.archiveBusy': 'Un’altra esportazione sta aggiornando l’archivio in {path}; riprova quando avrà finito',
  'run.archiveUnreadable': 'Impossibile leggere il registro dell’archivio {path}: {message}',
  'run.archiveNeedsFolder': 'Per aggiornare un archivio, il percorso di output deve essere una cartella o un modello',
  'run.archiveForwardOnly': 'Un archivio si aggiorna partendo dal messaggio più vecchio: disattiva l’ordine inverso',
  'job.timeError': 'Errore di orario nell’esportazione.',
  'job.endBeforeStart': 'L’ora di fine deve essere successiva all’ora di inizio.',
  'job.tokenRefused': 'Il token di autenticazione non è valido.',
  'job.channelAccessMissing': 'Accesso a questo canale mancante.',
  'job.channelNotFound': 'Nessun canale trovato con l’ID indicato.',
  'job.channelInfoFailed': 'Impossibile recuperare le informazioni del canale',
  'job.apiError': 'Errore dell’API di Discord: {status}',
  'job.pagingStalled':
    'Le pagine dei messaggi non sono avanzate: il servizio ha ripetuto una pagina o è tornato indietro.',
  'job.exportFailed': 'Esportazione non riuscita',
  'job.exportFailedWithReason': 'Esportazione non riuscita: {reason}',
  'job.exportCancelled': 'Esportazione annullata.',
  'job.filterInvalid': 'Espressione di filtro non valida: {message}',
  'filter.unparsable': 'L’espressione di filtro non è leggibile da questo punto: {message}',
  'file.createFolderFailed': 'Impossibile creare la cartella ({path}): {message}',
  'file.writeFailed': 'Impossibile scrivere il file ({path}): {message}',
  'file.downloadFailedStatus': 'Download non riuscito: HTTP {status}',
  'request.refusedHost': 'Richiesta rifiutata, host non consentito: {url}',
  'request.badMethod': 'Metodo HTTP non valido',
  'request.sendFailed': 'Richiesta di rete non riuscita: {message}',
  'request.bodyReadFailed': 'Lettura della risposta non riuscita: {message}',
  'request.bodyUndecodable': 'Impossibile decodificare il corpo della richiesta: {message}',
  'request.clientFailed': 'Impossibile configurare il client HTTP: {message}',
  'request.proxyUnreachable': 'Impossibile raggiungere il proxy {proxy}: {message}',
  'request.proxyRefused': 'Il proxy {proxy} ha rifiutato la richiesta: {message}',
  'request.proxyCredentials': 'Il proxy {proxy} chiede altre credenziali: {message}',
  'diag.reachable': 'raggiungibile (HTTP {status})',
  'diag.timedOut': 'tempo di attesa scaduto (rete non raggiungibile)',
  'diag.refused': 'connessione rifiutata (rete non raggiungibile)',
  'file.writeRefusedNul': 'Impossibile scrivere il file: il percorso contiene un carattere NUL',
  'file.pathRefusedNul': 'Percorso non valido: contiene un carattere NUL',
  'file.listRefusedNul': 'Impossibile leggere la cartella: il percorso contiene un carattere NUL',
  'file.pathNotAbsolute': 'Non è un percorso assoluto: {path}',
  'file.listFailed': 'Impossibile leggere la cartella ({path}): {message}',
  'file.downloadFailed': 'Download non riuscito ({url}): {message}',
  'file.downloadReadFailed': 'Impossibile leggere il download ({url}): {message}',
  'file.downloadFailedHttp': 'Download non riuscito ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Impossibile aprire la cartella: {message}',
  'file.pickerTitle': 'Scegli dove salvare',
  'file.pickerFailed': 'Impossibile aprire il selettore di file: {message}',
  'settingsFile.readFailed': 'Impossibile leggere le impostazioni: {message}',
  'settingsFile.parseFailed': 'Impossibile interpretare le impostazioni: {message}',
  'settingsFile.writeFailed': 'Impossibile scrivere le impostazioni: {message}',
  'settingsFile.createFolderFailed': 'Impossibile creare la cartella delle impostazioni: {message}',
  'command.notFound': 'comando {name} non trovato',
  'command.argsNotMap': 'argomenti non validi per il comando `{name}`: tipo non valido: {kind}, atteso un oggetto',
  'command.argMissing':
    'argomento `{key}` non valido per il comando `{name}`: al comando {name} manca la chiave obbligatoria {key}',
  'command.argWrongType':
    'argomento `{key}` non valido per il comando `{name}`: tipo non valido: {kind}, atteso {expected}',
  'command.argInvalid': 'argomento `{key}` non valido per il comando `{name}`: {problem}',
  'command.failed': 'il comando {name} non è riuscito',
  'command.invalidCall': 'chiamata non valida: {message}',
  'command.callNotText': 'chiamata non valida: il messaggio deve essere il testo JSON di una chiamata',
  'command.noName': 'chiamata non valida: manca il nome del comando',
  'window.closing': 'la finestra si sta chiudendo',
  'window.noPanel': 'nessuna finestra in cui mostrare il pannello',
  'serve.cannotListen': 'impossibile restare in ascolto su 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'nessuna esportazione {id} di questa pagina',
  'engine.noAccount': 'nessun account connesso in questa pagina',
  'engine.unknownTokenType': 'tipo di token sconosciuto «{type}»',
  'engine.invalidRequest': 'richiesta di esportazione non valida: {reason}',
  'updater.checkFailed': 'controllo degli aggiornamenti non riuscito: {message}',
  'updater.failed': 'aggiornamento non riuscito: {message}',
  'updater.notFound': 'nessun aggiornamento {version} trovato',
  'updater.relaunchFailed': 'riavvio non riuscito',
  'updater.notWebAddress': 'non è un indirizzo web: {url}',
  description: '{description}',
};

export default it;
