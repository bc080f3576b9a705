// Romanian.
import type { Messages } from './en';

const ro: Messages = {
  // common
  'common.cancel': 'Anulează',
  'common.close': 'Închide',
  'common.browse': 'Răsfoiește…',
  'common.edit': 'Editează →',
  'common.browseFailed': 'Selectorul de fișiere nu poate fi deschis',
  'common.exportFailed': 'Exportul a eșuat',
  'common.pickOutputFile': 'Alegeți fișierul de ieșire',
  'common.pickAssetsDir': 'Alegeți dosarul pentru media',
  'common.quoted': '„{text}”',
  'common.pickOutputFolder': 'Alege dosarul de ieșire',
  'common.browseFailedWhy': 'Selectorul de fișiere nu se poate deschide: {reason}. Scrie calea în câmp.',
  // nav
  'nav.home': 'Acasă',
  'nav.help': 'Ajutor',
  'nav.settings': 'Setări',
  'nav.main': 'Navigare principală',
  // header
  'header.account': 'Cont: {value}',
  'header.account.title': 'Gestionați contul',
  'header.account.connected': 'Neconectat',
  'header.account.name': 'cont',
  'header.help': 'Ajutor',
  // home.empty
  'home.empty.title': 'Neconectat la Discord',
  'home.empty.action': 'Conectați contul',
  'home.empty.desc':
    'Faceți clic pe butonul contului din dreapta sus, lipiți tokenul pentru a vă conecta și începeți exportul.',
  // home.channel
  'home.channel.none': 'Niciun canal selectat',
  'home.channel.manual': {
    one: '{count} canal indicat manual',
    few: '{count} canale indicate manual',
    other: '{count} de canale indicate manual',
  },
  'home.channel.manualIds': {
    one: '{count} ID de canal indicat manual',
    few: '{count} ID-uri de canal indicate manual',
    other: '{count} de ID-uri de canal indicate manual',
  },
  'home.channel.pick': 'Faceți clic pentru a alege canalele de exportat',
  'home.channel.extra': ' + {count} manual',
  'home.channel.multi': {
    one: '{count} canal selectat{extra} · export în paralel',
    few: '{count} canale selectate{extra} · export în paralel',
    other: '{count} de canale selectate{extra} · export în paralel',
  },
  // home.range
  'home.range.label': '⏱ Interval de timp',
  'home.range.presets': 'Intervale predefinite',
  'home.range.1d': 'Ultimele 24 de ore',
  'home.range.7d': 'Ultimele 7 zile',
  'home.range.30d': 'Ultimele 30 de zile',
  'home.range.month': 'Luna aceasta',
  'home.range.year': 'Anul acesta',
  'home.range.all': 'Tot istoricul',
  'home.range.custom': 'Personalizat',
  'home.range.start': 'De la',
  'home.range.end': 'Până la',
  'home.range.startDate': 'Data de început',
  'home.range.startTime': 'Ora de început',
  'home.range.endDate': 'Data de sfârșit',
  'home.range.endTime': 'Ora de sfârșit',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Locație de ieșire',
  'home.output.vars': 'Variabile de șablon',
  'home.output.vars.title': 'Afișați variabilele șablonului de cale',
  'home.output.path': 'Cale de ieșire',
  'home.output.remember': 'Memorează',
  'home.output.modeDir': 'Mod dosar: fiecare canal este salvat într-un fișier propriu, denumit automat.',
  'home.output.modeFile':
    'Mod fișier: calea este folosită exact așa cum este; %C / %G sunt înlocuite pentru fiecare canal.',
  'home.output.update': 'Actualizează arhiva din acest dosar',
  'home.output.updateHint':
    'Exportă doar mesajele de după ultimul aflat deja în acest dosar, în fișiere noi alături de cele anterioare. Mesajele editate sau șterse după arhivare rămân așa cum erau.',
  'home.output.vars.hint': 'Faceți clic pe o variabilă pentru a o insera la cursor',
  'home.output.vars.collapse': 'Restrânge',
  'home.output.vars.ruleTitle': 'Regulă',
  'home.output.vars.rule':
    'La exportul mai multor canale, calea poate fi un <strong>dosar</strong> (fără extensie — aplicația generează numele fișierului) sau poate conține variabile precum <strong>%C</strong> (un fișier pentru fiecare canal). Cu un nume de fișier fix, fără variabile, canalele se vor suprascrie unele pe altele.',
  'home.output.var.channelName': 'Numele canalului',
  'home.output.var.channelId': 'ID-ul canalului',
  'home.output.var.categoryName': 'Numele categoriei',
  'home.output.var.categoryId': 'ID-ul categoriei',
  'home.output.var.guildName': 'Numele serverului',
  'home.output.var.guildId': 'ID-ul serverului',
  'home.output.var.categoryPos': 'Poziția categoriei',
  'home.output.var.channelPos': 'Poziția canalului',
  'home.output.var.date': 'Data',
  'home.output.var.startDate': 'Data de început',
  'home.output.var.endDate': 'Data de sfârșit',
  'home.output.var.literal': '% literal',
  // home.format
  'home.format.label': '📄 Format',
  'home.format.group': 'Format de export',
  // home.export
  'home.export.button': 'Exportă',
  'home.export.running': 'Se exportă…',
  'home.export.needAccount': 'Conectați mai întâi contul Discord',
  'home.export.needChannel': 'Alegeți mai întâi canalele de exportat',
  'home.export.done': {
    one: '✓ Export finalizat · {count} mesaj scris',
    few: '✓ Export finalizat · {count} mesaje scrise',
    other: '✓ Export finalizat · {count} de mesaje scrise',
  },
  'home.export.cancelledDone': {
    one: '⏹ Export anulat · {count} mesaj scris',
    few: '⏹ Export anulat · {count} mesaje scrise',
    other: '⏹ Export anulat · {count} de mesaje scrise',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} mesaj nou adăugat',
    few: '{channel}: {count} mesaje noi adăugate',
    other: '{channel}: {count} de mesaje noi adăugate',
  },
  'home.export.channelUpToDate': '{channel}: la zi',
  'home.export.locate': 'Afișează',
  'home.export.openFolder': 'Deschide dosarul',
  'home.export.failed': {
    one: '{count} canal nu a putut fi exportat',
    few: '{count} canale nu au putut fi exportate',
    other: '{count} de canale nu au putut fi exportate',
  },
  'home.export.warnings': {
    one: '{count} avertisment',
    few: '{count} avertismente',
    other: '{count} de avertismente',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Se exportă',
  'home.export.cancel': 'Anulează exportul',
  'home.export.cancelling': 'Se anulează…',
  'home.export.wait.rateLimit': 'se așteaptă limita de cereri a serviciului · {seconds} s',
  'home.export.wait.serverError': 'eroare a serviciului, nouă încercare {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'conexiune pierdută, nouă încercare {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Canale în export',
  'home.export.notWritten': 'Nescrise: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Conectați mai întâi contul Discord',
  'home.toast.badRange': 'Formatul intervalului de timp nu este valid',
  'home.toast.cannotOpenFolder': 'Dosarul nu a putut fi deschis',
  'home.toast.cannotLocate': 'Fișierul nu a putut fi afișat',
  'home.toast.cannotLocateWhy': 'Fișierul nu a putut fi afișat: {reason}. Deschide-l singur de la calea afișată.',
  'home.toast.cannotOpenFolderWhy': 'Dosarul nu a putut fi deschis: {reason}. Deschide-l singur de la calea afișată.',
  'home.toast.pathFixed': 'Nume de fișier fix, fără variabile — canalele se vor suprascrie unele pe altele',
  'home.toast.range.startDate': 'Data de început trebuie să fie în formatul YYYY/MM/DD',
  'home.toast.range.endDate': 'Data de sfârșit trebuie să fie în formatul YYYY/MM/DD',
  'home.toast.range.startTime': 'Ora de început trebuie să fie în formatul HH:mm:ss',
  'home.toast.range.endTime': 'Ora de sfârșit trebuie să fie în formatul HH:mm:ss',
  'home.toast.range.missingEnd': 'Completați ora de sfârșit',
  'home.toast.range.startAfterEnd': 'Ora de început nu poate fi după ora de sfârșit',
  'home.toast.channelsFailed': {
    one: '{count} canal nu a putut fi exportat',
    few: '{count} canale nu au putut fi exportate',
    other: '{count} de canale nu au putut fi exportate',
  },
  'home.toast.done': {
    one: 'Export finalizat: {count} fișier',
    few: 'Export finalizat: {count} fișiere',
    other: 'Export finalizat: {count} de fișiere',
  },
  'home.toast.cancelled': 'Export anulat: fișierele canalelor terminate sunt păstrate',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Împărțire la fiecare {count} mesaj',
    few: 'Împărțire la fiecare {count} mesaje',
    other: 'Împărțire la fiecare {count} de mesaje',
  },
  'home.adv.partitionSize': 'Împărțire la {value}',
  'home.adv.filter': 'Reguli de filtru',
  'home.adv.reverse': 'Ordine inversă',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Descarcă media',
  'home.adv.reuse': 'Reutilizează media',
  'home.adv.locale': 'Setări regionale {value}',
  'home.adv.utc': 'Normalizare UTC',
  'home.adv.thread': 'Fire {value}',
  'home.adv.assetsDir': 'Dosar media personalizat',
  'home.adv.none': 'Niciunul',
  // account
  'account.title': 'Cont Discord',
  'account.tab.user': 'Token de utilizator',
  'account.tab.bot': 'Token de bot',
  'account.token.placeholder': 'Lipiți tokenul',
  'account.token.hint.user':
    'Un token de utilizator poate citi toate serverele la care v-ați alăturat (sub rezerva Termenilor de utilizare Discord).',
  'account.token.hint.bot':
    'Un token de bot poate citi doar serverele pentru care a fost autorizat de administratorul serverului.',
  'account.token.help.title': 'Nu știți cum să obțineți un token?',
  'account.token.user.steps':
    '<b>Token de utilizator</b>\n' +
    '1. Deschideți <a href="https://discord.com/app">aplicația web Discord</a> în browser și autentificați-vă\n' +
    '2. Apăsați <b>F12</b>, treceți la fila <b>Network</b> (Rețea) și reîncărcați pagina\n' +
    '3. Faceți clic pe orice cerere către <code>/api/v9/…</code>, deschideți <b>Request Headers</b> (anteturile cererii) și copiați valoarea <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token de bot</b>\n' +
    '1. Deschideți <a href="https://discord.com/developers/applications">Portalul pentru dezvoltatori Discord</a> și creați sau alegeți o aplicație\n' +
    '2. Accesați <b>Bot</b> → <b>Reset Token</b> și copiați tokenul (este afișat o singură dată)\n' +
    '3. Activați <b>Message Content Intent</b>, apoi invitați botul cu <b>OAuth2 URL Generator</b> (scope <code>bot</code>; permisiuni View Channels și Read Message History)',
  'account.token.help.desc':
    'Extensia de browser Quillbox nu are nevoie de niciun token: exportă direct din fila Discord în care sunteți autentificat, în întregime pe computerul dvs.',
  'account.token.help.btn': 'Exportați fără token (extensie de browser)',
  'account.error.empty': 'Introduceți un token',
  'account.error.invalid': 'Token nevalid',
  'account.ok.connected': 'Conectat: {name}',
  'account.ok.disconnected': 'Deconectat',
  'account.connected.current': 'Cont curent:',
  'account.connected.loaded': 'Încărcate: {guilds} · {channels}',
  'account.connected.serverCount': {
    one: '{count} server',
    few: '{count} servere',
    other: '{count} de servere',
  },
  'account.connected.channelCount': {
    one: '{count} canal',
    few: '{count} canale',
    other: '{count} de canale',
  },
  'account.connected.disconnect': 'Deconectează',
  'account.connect': 'Conectează',
  'account.connecting': 'Se conectează…',
  'account.close': 'Închide',
  // drawer
  'drawer.aria': 'Alegeți canalele de exportat',
  'snackbar.region': 'Notificări',
  'drawer.step1.title': 'Alegeți un server',
  'drawer.step1.selected': {
    one: '{count} canal selectat',
    few: '{count} canale selectate',
    other: '{count} de canale selectate',
  },
  'drawer.step1.search': 'Căutați servere…',
  'drawer.step1.noMatch': 'Niciun server corespunzător',
  'drawer.step1.empty': 'Niciun server disponibil',
  'drawer.step1.channelCount': {
    one: '{count} canal',
    few: '{count} canale',
    other: '{count} de canale',
  },
  'drawer.step1.tip': 'Alegeți mai întâi un server, apoi canalele din el.',
  'drawer.step1.done': 'Gata ({count})',
  'drawer.step2.back': 'Înapoi la lista de servere',
  'drawer.step2.title': 'Canale',
  'drawer.step2.selected': {
    one: '{count} selectat',
    few: '{count} selectate',
    other: '{count} selectate',
  },
  'drawer.step2.search': 'Căutați canale…',
  'drawer.step2.noMatch': 'Niciun canal corespunzător',
  'drawer.step2.empty': 'Niciun canal de afișat pe acest server',
  'drawer.step2.forum': '(forum, nu poate fi exportat)',
  'drawer.step2.tip': {
    one: '{name} · {count} selectat pe acest server',
    few: '{name} · {count} selectate pe acest server',
    other: '{name} · {count} selectate pe acest server',
  },
  'drawer.step2.total': {
    one: '{count} canal selectat în total',
    few: '{count} canale selectate în total',
    other: '{count} de canale selectate în total',
  },
  'drawer.selectAll': 'Selectează tot',
  'drawer.deselectAll': 'Deselectează tot',
  'drawer.selectAllOf': 'Selectează tot din {name}',
  'drawer.dm': 'Mesaje directe',
  // date
  'date.picker': 'Alegeți o dată',
  'date.prevMonth': 'Luna anterioară',
  'date.nextMonth': 'Luna următoare',
  'date.hint': 'Alegeți o dată',
  'date.hintRange': 'Alegeți o altă dată ca sfârșit',
  'date.hintTime': 'Alegeți o dată și o oră',
  'date.today': 'Astăzi',
  'date.now': 'Acum',
  'date.hour': 'h',
  'date.minute': 'min',
  'date.second': 's',
  'date.aria': 'Selector de dată',
  'date.timePicker': 'Alegeți ora de editat',
  'date.label.time': 'Ora',
  'date.label.hour': 'Oră',
  'date.label.minute': 'Minut',
  'date.label.second': 'Secundă',
  'date.label.start': 'Început',
  'date.label.end': 'Sfârșit',
  'date.label.startTime': 'Ora de început',
  'date.label.endTime': 'Ora de sfârșit',
  'date.week.0': 'lun.',
  'date.week.1': 'mar.',
  'date.week.2': 'mie.',
  'date.week.3': 'joi',
  'date.week.4': 'vin.',
  'date.week.5': 'sâm.',
  'date.week.6': 'dum.',
  // settings.account
  'settings.account.title': 'Cont Discord',
  'settings.account.desc':
    'Tokenul este folosit pentru a citi canale și mesaje. Dvs. decideți dacă este păstrat pe acest computer.',
  'settings.account.status': 'Starea conexiunii',
  'settings.account.connected': '● Conectat · {name}',
  'settings.account.disconnected': '○ Neconectat',
  'settings.account.tokenType': 'Tipul tokenului',
  'settings.account.tokenType.hint.user': 'Poate citi toate serverele la care v-ați alăturat',
  'settings.account.tokenType.hint.bot': 'Poate citi doar serverele autorizate',
  'settings.account.remember': 'Memorează tokenul',
  'settings.account.remember.hint': 'Dacă este dezactivat, este păstrat doar pentru această sesiune',
  'settings.account.actions': 'Acțiuni',
  'settings.account.change': 'Schimbă contul',
  'settings.account.clear': 'Șterge datele de autentificare',
  'settings.account.cleared': 'Datele de autentificare locale au fost șterse',
  // settings.export
  'settings.export.title': 'Setări de export',
  'settings.export.desc':
    'Corespund opțiunilor din linia de comandă ale Logwright. Pe Acasă puteți schimba rapid canalul, timpul și formatul; restul se află aici.',
  // settings.scope
  'settings.scope.title': 'Domeniu',
  'settings.scope.desc': 'Alegeți canalele și firele de exportat',
  'settings.scope.label': 'Domeniul exportului',
  'settings.scope.hint':
    'Faceți clic pe cardul de canale de pe Acasă, alegeți un server, apoi canalele din el. Numărul lor este afișat aici.',
  'settings.scope.selected': 'Canale selectate',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Alegeți →',
  'settings.scope.manual': 'ID-uri manuale',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Lăsați gol pentru a folosi canalele bifate mai sus. Un <b>ID de categorie</b> include toate canalele din acea categorie; separați mai multe ID-uri prin virgule.',
  'settings.scope.manual.notIds': {
    one: '{text} nu este un ID de canal',
    few: '{text} nu sunt ID-uri de canal',
    other: '{text} nu sunt ID-uri de canal',
  },
  // settings.output
  'settings.output.title': 'Ieșire',
  'settings.output.desc': 'Cale de ieșire · împărțire · format',
  'settings.output.path': 'Cale de ieșire implicită',
  'settings.output.path.hint':
    'Calea către fișierul sau dosarul de ieșire. Dacă indicați un dosar, numele fișierelor sunt generate automat. Variabile de șablon:',
  'settings.output.partition': 'Împărțire',
  'settings.output.partition.none': 'Fără',
  'settings.output.partition.count': 'După numărul de mesaje',
  'settings.output.partition.size': 'După dimensiunea fișierului',
  'settings.output.partition.hint':
    'Pentru dimensiune folosiți unități precum 10mb / 500kb; pentru număr, un număr simplu.',
  'settings.output.format': 'Format implicit',
  'settings.output.format.hint':
    'Schimbarea formatului pe Acasă înlocuiește această valoare implicită; la următoarea pornire se revine la ea.',
  // settings.filter
  'settings.filter.title': 'Filtru',
  'settings.filter.desc': 'Filtrarea și ordinea mesajelor',
  'settings.filter.label': 'Filtru de mesaje',
  'settings.filter.placeholder': 'Gol = fără filtrare',
  'settings.filter.hint':
    'Folosește sintaxa filtrului de mesaje Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> și <code>has:</code>, unde <code>has:</code> acceptă link, embed, file, video, image, sound, pin sau invite.',
  'settings.filter.cheat': 'Fițuică',
  'settings.filter.cheat1': 'Doar imaginile unei persoane',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Exclude boții',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Cu atașament sau link',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Grupare',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Expresie exactă',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Ordine inversă',
  'settings.filter.reverse.hint': 'Cele mai noi primele',
  'settings.filter.markdown': 'Formatează ca Markdown',
  // settings.media
  'settings.media.title': 'Media',
  'settings.media.desc': 'Descărcarea și reutilizarea atașamentelor',
  'settings.media.download': 'Descarcă media',
  'settings.media.download.hint': 'Imaginile și atașamentele din conversații sunt descărcate local',
  'settings.media.reuse': 'Reutilizează media',
  'settings.media.dir': 'Dosar media',
  'settings.media.dir.placeholder': 'Gol = dedus din calea de ieșire',
  'settings.media.reuse.hint.on': 'Fișierele deja descărcate nu mai sunt solicitate din nou',
  'settings.media.reuse.hint.off': 'Activați mai întâi „Descarcă media”',
  'settings.media.reuse.needDownload': 'Activați mai întâi „Descarcă media”',
  // settings.ui
  'settings.ui.title': 'Interfață și aspect',
  'settings.ui.desc': 'Setări doar de afișare; nu afectează conținutul exportat.',
  'settings.ui.theme': 'Temă',
  'settings.ui.theme.light': 'Luminoasă',
  'settings.ui.theme.dark': 'Întunecată',
  'settings.ui.theme.system': 'Ca sistemul',
  'settings.ui.language': 'Limba interfeței',
  'settings.ui.language.system': 'Ca sistemul',
  'settings.ui.language.hint':
    'Urmează limba sistemului ori de câte ori se schimbă; dacă nu poate fi determinată, se folosește engleza.',
  // settings.content
  'settings.content.title': 'Conținut și fus orar',
  'settings.content.desc':
    'Determină cum sunt redate orele și conținutul în fișierele exportate, independent de limba interfeței.',
  'settings.content.locale': 'Setări regionale',
  'settings.content.locale.system': 'Ca sistemul',
  'settings.content.locale.hint': 'Determină formatul datelor și numerelor în fișierele exportate',
  'settings.content.utc': 'Normalizare UTC',
  'settings.content.utc.hint': 'Convertește toate orele în UTC',
  'settings.content.thread': 'Includerea firelor',
  'settings.content.thread.none': 'Niciunul',
  'settings.content.thread.active': 'Doar active',
  'settings.content.thread.all': 'Toate',
  'settings.content.thread.hint':
    'Firele necesită cereri API suplimentare și sunt mai lente; firele din canalele de forum sunt preluate separat',
  // settings.network
  'settings.network.title': 'Rețea și concurență',
  'settings.network.desc':
    'Controlează ritmul cererilor și paralelismul — valorile prea mari pot declanșa limitele de rată ale Discord.',
  'settings.network.rate': 'Strategia limitei de rată',
  'settings.network.rate.optimal': 'Standard',
  'settings.network.rate.optimal.hint':
    'Respectă fiecare antet de limită de rată returnat de Discord (cel mai sigur, implicit)',
  'settings.network.rate.burst': 'Relaxată',
  'settings.network.rate.burst.hint':
    'Respectă doar limitele orientative pentru tokenurile de utilizator; tokenurile de bot rulează fără restricții (429 este totuși reîncercat)',
  'settings.network.rate.disabled': 'Agresivă',
  'settings.network.rate.disabled.hint': 'Ignoră complet limitele de rată — cel mai rapid, dar poate declanșa 429',
  'settings.network.parallel': 'Canale în paralel',
  'settings.network.parallel.hint': 'Câte canale se exportă simultan, între 1 și 16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Sistem',
  'settings.network.proxy.none': 'Niciunul',
  'settings.network.proxy.custom': 'Personalizat',
  'settings.network.proxy.hint.system':
    'Folosește setările proxy ale desktopului sau variabilele de mediu http_proxy și https_proxy',
  'settings.network.proxy.hint.none': 'Se conectează direct, fără proxy',
  'settings.network.proxy.hint.custom': 'Fiecare cerere trece prin acest proxy; HTTPS îl traversează ca tunel',
  'settings.network.proxy.address': 'Adresa proxy-ului',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// sau socks5h:// (proxy-ul rezolvă numele de gazdă), apoi gazdă:port',
  'settings.network.proxy.invalid':
    'Nu este o adresă de proxy: începeți cu http://, https://, socks5:// sau socks5h:// și indicați o gazdă',
  'settings.network.proxy.username': 'Nume de utilizator',
  'settings.network.proxy.password': 'Parolă',
  'settings.network.proxy.credentials.hint':
    'Opțional. Parola este păstrată în portcheiul sistemului, niciodată în fișierul de setări',
  // settings.advanced
  'settings.advanced.title': 'Avansat',
  'settings.advanced.desc': 'Diagnosticare și informații.',
  'settings.advanced.summary': 'Opțiuni avansate active',
  'settings.advanced.diagnostics': 'Diagnosticare rețea',
  'settings.advanced.check': 'Verifică conectivitatea',
  'settings.advanced.checking': 'Se verifică…',
  'settings.advanced.logs': 'Deschide dosarul de jurnale',
  'settings.advanced.copy': 'Copiază diagnosticarea',
  'settings.advanced.copied': 'Diagnosticarea a fost copiată în clipboard',
  'settings.advanced.copyFailed': 'Copierea a eșuat',
  'settings.advanced.connResult': 'Rezultatele conectivității',
  'settings.advanced.connNote':
    'Dacă o intrare Discord afișează „rețea inaccesibilă”, acest computer nu poate ajunge la Discord (proxy / firewall / blocare regională) — nu este o problemă a aplicației.',
  'settings.advanced.viaProxy': 'prin {proxy}',
  // settings.about
  'settings.about.title': 'Despre',
  'settings.about.desc': 'Informații despre versiune și cum obțineți cea mai recentă.',
  'settings.about.version': 'Versiunea curentă',
  'settings.about.download': 'Obțineți cea mai recentă versiune',
  'settings.about.download.btn': 'Deschide pagina de descărcare',
  'settings.about.download.hint':
    'Dacă actualizarea automată nu este disponibilă, descărcați cea mai recentă versiune de pe pagina de descărcare',
  'settings.about.downloadFailed': 'Pagina de descărcare nu poate fi deschisă',
  'settings.about.update': 'Actualizări',
  'settings.about.update.btn': 'Caută actualizări',
  'settings.about.update.hint': 'Verificare automată la pornire',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Selectorul de fișiere nu a putut fi deschis',
  'settings.toast.cannotOpenLog': 'Dosarul de jurnale nu a putut fi deschis',
  'settings.toast.cannotOpenLogWhy':
    'Dosarul de jurnale nu a putut fi deschis: {reason}. Deschide-l în managerul de fișiere.',
  // help.faq
  'help.faq.title': 'Întrebări frecvente',
  'help.faq.desc': 'Faceți clic pe o întrebare pentru a vedea răspunsul.',
  'help.faq.connect.q': 'Cum îmi conectez contul Discord?',
  'help.faq.connect.a':
    'Faceți clic pe butonul contului din colțul din dreapta sus și lipiți tokenul în fereastra de dialog. Tokenurile de utilizator și cele de bot se obțin din locuri diferite.\n\n' +
    'Token de utilizator:\n' +
    '1. Deschideți aplicația web Discord în browser și autentificați-vă\n' +
    '2. Apăsați F12 → fila Network → reîncărcați pagina\n' +
    '3. Găsiți orice cerere /api/v9/ și copiați valoarea antetului authorization\n\n' +
    'Token de bot:\n' +
    '1. Creați o aplicație în Portalul pentru dezvoltatori Discord\n' +
    '2. Bot → Reset Token → copiați-l (este afișat o singură dată)\n' +
    '3. Invitați botul pe serverul dvs. cu OAuth2 URL Generator\n\n' +
    'Extensia de browser Quillbox vă ghidează pas cu pas: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Este tokenul meu în siguranță?',
  'help.faq.token-safety.a':
    'Un token este, de fapt, datele dvs. de autentificare — nu îl dați niciodată nimănui.\n\n' +
    'Această aplicație nu trimite niciodată tokenul către alt server decât cel al Discord. Puteți dezactiva „Memorează tokenul” în Setări → Cont Discord, astfel încât datele de autentificare să fie păstrate doar pe durata sesiunii curente.\n\n' +
    'Dacă bănuiți că tokenul a fost divulgat, eliminați imediat autorizarea din Discord → Setări → Dispozitive.',
  'help.faq.output-path.q': 'Ce înseamnă %C și %G în calea de ieșire?',
  'help.faq.output-path.a':
    'Sunt variabile ale șablonului de cale, înlocuite cu valorile reale la export:\n\n' +
    '%C nume canal         %c ID canal           %T nume categorie     %t ID categorie\n' +
    '%G nume server        %g ID server          %P poz. categorie     %p poz. canal\n' +
    '%a data de început    %b data de sfârșit    %d astăzi             %% % literal\n\n' +
    'La exportul mai multor canale, calea trebuie să fie un dosar (fără extensie — aplicația generează numele fișierului) sau să conțină o variabilă per canal, precum %C — altfel toate canalele scriu în același fișier și se suprascriu unele pe altele.',
  'help.faq.format.q': 'Ce formate de export sunt acceptate?',
  'help.faq.format.a':
    'Cinci formate, exact aceleași ca în Logwright:\n\n' +
    'Text           text simplu, ideal pentru citire rapidă\n' +
    'HTML (Dark)    pagină web cu temă întunecată și redare Markdown\n' +
    'HTML (Light)   pagină web cu temă luminoasă\n' +
    'CSV            un tabel, util pentru Excel / Numbers\n' +
    'JSON           date structurate, ideale pentru procesare ulterioară\n\n' +
    'Fișierul HTML exportat se deschide direct în browser, cu imaginile și emoji afișate în pagină sau ca linkuri.',
  'help.faq.troubleshoot.q': 'Ce fac dacă un export eșuează?',
  'help.faq.troubleshoot.a':
    'Verificați următoarele, în ordine:\n\n' +
    '1. A expirat tokenul? Copiați unul nou\n' +
    '2. Are contul permisiunea de a citi canalul? Un token de bot trebuie invitat și să primească acces\n' +
    '3. Este intervalul de timp corect? Ora de sfârșit trebuie să fie după ora de început\n' +
    '4. Există suficient spațiu pe disc? Descărcarea media ocupă mult spațiu\n\n' +
    'Dacă tot eșuează, apăsați „Copiază diagnosticarea” în Setări → Avansat și trimiteți-ne rezultatul.',
  // help.token
  'help.token.title': 'Obțineți tokenul Discord',
  'help.token.desc':
    'Tokenurile de utilizator și cele de bot se obțin în moduri complet diferite — alegeți-l pe cel de care aveți nevoie. Nu vreți să vă ocupați deloc de tokenuri? Extensia de browser exportă fără token.',
  'help.token.user.title': 'Token de utilizator',
  'help.token.user.step1': 'Deschideți aplicația web Discord în browser și autentificați-vă',
  'help.token.user.step2': 'Apăsați F12 → fila Network → reîncărcați pagina',
  'help.token.user.step3':
    'Copiați antetul authorization din orice cerere /api/v9/, apoi lipiți-l în fereastra contului',
  'help.token.bot.title': 'Token de bot',
  'help.token.bot.step1': 'Creați o aplicație în Portalul pentru dezvoltatori Discord',
  'help.token.bot.step2': 'Bot → Reset Token → copiați-l (este afișat o singură dată)',
  'help.token.bot.step3': 'Invitați botul pe serverul dvs., apoi lipiți tokenul în fereastra contului',
  'help.token.btn': 'Exportați fără token (extensie de browser)',
  'help.token.note':
    'Extensia de browser nu are nevoie de token: citește fila Discord în care sunteți deja autentificat și exportă totul local.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Primii pași',
  'help.start.desc': 'Trei pași până la primul export.',
  'help.start.step1': 'Conectați-vă contul',
  'help.start.step1d': 'Faceți clic pe butonul contului din dreapta sus și lipiți tokenul Discord',
  'help.start.step2': 'Alegeți canalele',
  'help.start.step2d':
    'Faceți clic pe cardul de canale de pe Acasă, alegeți un server, apoi bifați canalele; intervalul de timp are valori predefinite',
  'help.start.step3': 'Exportați',
  'help.start.step3d':
    'Confirmați locația de ieșire și formatul, apoi apăsați Exportă. Imediat după, puteți afișa fișierul.',
  'help.start.link1': 'Cum mă conectez?',
  'help.start.link2': 'Variabile de cale',
  'help.start.link3': 'Comparația formatelor',
  // help.more
  'help.more.title': 'Aveți nevoie de mai mult ajutor?',
  'help.more.desc': 'Ați găsit o eroare sau doriți o funcție nouă? Spuneți-ne.',
  'help.more.settings': 'Deschideți setările pentru depanare',
  'help.more.site': 'Vizitați site-ul Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — Creatori de instrumente profesionale pentru Discord. 👉 Mai multe instrumente',
  // app
  'app.autoConnect.failed': 'Conectarea automată a eșuat: {error}',
  // settings.diag
  'settings.diag.failed': 'Verificarea a eșuat',
  'settings.diag.tokenUnset': '(nesetat)',
  'settings.diag.rangeUnlimited': 'nelimitat',
  // update
  'update.available': 'Versiunea {version} este disponibilă',
  'update.install': 'Actualizează',
  'update.downloading': 'Se descarcă actualizarea…',
  'update.none': 'Aveți cea mai recentă versiune',
  'update.checking': 'Se caută actualizări…',
  'update.failed': 'Actualizarea a eșuat',
  'update.checkFailed': 'Nu s-au putut căuta actualizări: {reason}',
  'update.installedRestartLater': 'Actualizare instalată — reporniți aplicația după ce se termină exportul',
  'update.packageManager': 'Instalat de managerul de pachete al sistemului – actualizați Quillbox prin el',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys.
  'account.emptyToken': 'Introduceți un token.',
  'listing.serverUnreachable': 'Serverul {id} nu poate fi citit: {message}',
  'listing.directMessagesUnreachable': 'Mesajele directe nu pot fi citite: {message}',
  'status.invalidToken': 'Tokenul nu este valid sau a expirat.',
  'status.noAccess': 'Nu aveți acces la această resursă.',
  'status.notFound': 'Nu a fost găsit.',
  'status.rateLimited': 'Prea multe cereri: limită de rată atinsă.',
  'status.serviceError': 'Eroare a serviciului Discord ({status}).',
  'status.requestFailedWithDetail': 'Cererea a eșuat: {detail}',
  'status.requestFailed': 'Cererea a eșuat ({status}).',
  'discovery.channelUnreachable': 'Canalul {id} nu poate fi citit: {message}',
  'discovery.categoryOutsideServer': 'Categoria {id} nu aparține unui server și nu poate fi extinsă',
  'discovery.categoryWithoutChannels': 'Categoria {name} nu are niciun canal care poate fi exportat',
  'discovery.forumNotExportable':
    'Forumul {name} nu poate fi exportat ca atare (activați includerea firelor pentru a-i exporta postările)',
  'discovery.notAnId': '„{text}” nu este un ID de canal și a fost omis',
  'run.nothingToExport': 'Niciun canal de exportat.',
  'run.channelWithoutMessages': '{channel}: niciun mesaj',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Se exportă {channel}',
  'run.retrying': 'conexiune pierdută, se reîncearcă {attempt}/{max}',
  'run.retryingServerError': 'eroare a serviciului, se reîncearcă {attempt}/{max}',
  'run.rateLimited': 'limită de rată atinsă, se așteaptă {seconds} s',
  'run.engineReturnedNothing': 'Exportul a eșuat: motorul nu a returnat nimic',
  'run.outputPathMissing': 'Setați mai întâi o cale de ieșire.',
  'run.outputPathOverwrites':
    'La exportul mai multor canale, calea de ieșire trebuie să fie un dosar sau să conțină o variabilă de canal precum %C; altfel canalele se suprascriu unele pe altele.',
  'run.mediaDownloadsFailed': {
    one: '{count} fișier media nu a putut fi descărcat; linkul lui duce la versiunea online: {files}',
    few: '{count} fișiere media nu au putut fi descărcate; linkurile lor duc la versiunea online: {files}',
    other: '{count} de fișiere media nu au putut fi descărcate; linkurile lor duc la versiunea online: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} fișier media nu a putut fi descărcat; linkul lui duce la versiunea online: {files} și încă {more}',
    few: '{count} fișiere media nu au putut fi descărcate; linkurile lor duc la versiunea online: {files} și încă {more}',
    other:
      '{count} de fișiere media nu au putut fi descărcate; linkurile lor duc la versiunea online: {files} și încă {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} interogare a eșuat; pot lipsi nume de membri, culori de roluri, utilizatori ai reacțiilor sau invitații',
    few: '{channel}: {count} interogări au eșuat; pot lipsi nume de membri, culori de roluri, utilizatori ai reacțiilor sau invitații',
    other:
      '{channel}: {count} de interogări au eșuat; pot lipsi nume de membri, culori de roluri, utilizatori ai reacțiilor sau invitații',
  },
  'run.recordsSkipped': {
    one: '{channel}: {count} înregistrare omisă pentru că nu este mesaj (sau nu are id)',
    few: '{channel}: {count} înregistrări omise pentru că nu sunt mesaje (sau nu au id)',
    other: '{channel}: {count} de înregistrări omise pentru că nu sunt mesaje (sau nu au id)',
  },
  'run.outputPathShared':
    '{channel}: un alt canal din acest export ajunge la același fișier; acesta este scris în {path}',
  'run.outputRenamed':
    '{channel}: există deja un fișier cu acest nume, care se păstrează; acest export este scris în {path}',
  'run.upToDate': '{channel}: la zi, nimic nou',
  'run.archiveMismatch':
    'arhiva din acest dosar a fost scrisă cu {option} {archived}, iar acest export cere {asked}; folosiți aceleași opțiuni sau exportați în alt dosar pentru a începe o arhivă nouă',
  'run.archiveBusy': 'Un alt export actualizează arhiva din {path}; încercați din nou după ce se termină',
  'run.archiveUnreadable': 'Evidența arhivei {path} nu poate fi citită: {message}',
  'run.archiveNeedsFolder': 'Actualizarea unei arhive necesită un dosar sau un șablon drept cale de ieșire',
  'run.archiveForwardOnly': 'O arhivă se actualizează începând cu cel mai vechi mesaj: dezactivați ordinea inversă',
  'job.timeError': 'Eroare de timp la export.',
  'job.endBeforeStart': 'Ora de sfârșit trebuie să fie după ora de început.',
  'job.tokenRefused': 'Tokenul de autentificare nu este valid.',
  'job.channelAccessMissing': 'Lipsește accesul la acest canal.',
  'job.channelNotFound': 'Nu a fost găsit niciun canal cu ID-ul indicat.',
  'job.channelInfoFailed': 'Informațiile canalului nu au putut fi obținute',
  'job.apiError': 'Eroare API Discord: {status}',
  'job.pagingStalled': 'Paginile de mesaje nu au avansat: serviciul a repetat o pagină sau s-a întors înapoi.',
  'job.exportFailed': 'Exportul a eșuat',
  'job.exportFailedWithReason': 'Exportul a eșuat: {reason}',
  'job.exportCancelled': 'Export anulat.',
  'job.filterInvalid': 'Expresie de filtru nevalidă: {message}',
  'filter.unparsable': 'Expresia de filtru nu poate fi citită de aici încolo: {message}',
  'file.createFolderFailed': 'Dosarul nu poate fi creat ({path}): {message}',
  'file.writeFailed': 'Fișierul nu poate fi scris ({path}): {message}',
  'file.downloadFailedStatus': 'Descărcarea a eșuat: HTTP {status}',
  'request.refusedHost': 'Cerere refuzată, gazda nu este permisă: {url}',
  'request.badMethod': 'Metodă HTTP nevalidă',
  'request.sendFailed': 'Cererea de rețea a eșuat: {message}',
  'request.bodyReadFailed': 'Citirea răspunsului a eșuat: {message}',
  'request.bodyUndecodable': 'Corpul cererii nu poate fi decodificat: {message}',
  'request.clientFailed': 'Clientul HTTP nu poate fi configurat: {message}',
  'request.proxyUnreachable': 'Proxy-ul {proxy} nu poate fi contactat: {message}',
  'request.proxyRefused': 'Proxy-ul {proxy} a refuzat cererea: {message}',
  'request.proxyCredentials': 'Proxy-ul {proxy} cere alte date de autentificare: {message}',
  'diag.reachable': 'accesibil (HTTP {status})',
  'diag.timedOut': 'timp de așteptare expirat (rețea inaccesibilă)',
  'diag.refused': 'conexiune refuzată (rețea inaccesibilă)',
  'file.writeRefusedNul': 'Fișierul nu poate fi scris: calea conține un caracter NUL',
  'file.pathRefusedNul': 'Cale nevalidă: conține un caracter NUL',
  'file.listRefusedNul': 'Dosarul nu poate fi citit: calea conține un caracter NUL',
  'file.pathNotAbsolute': 'Nu este o cale absolută: {path}',
  'file.listFailed': 'Dosarul nu poate fi citit ({path}): {message}',
  'file.downloadFailed': 'Descărcarea a eșuat ({url}): {message}',
  'file.downloadReadFailed': 'Conținutul descărcat nu poate fi citit ({url}): {message}',
  'file.downloadFailedHttp': 'Descărcarea a eșuat ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Dosarul nu poate fi deschis: {message}',
  'file.pickerTitle': 'Alegeți unde se salvează',
  'file.pickerFailed': 'Selectorul de fișiere nu poate fi deschis: {message}',
  'settingsFile.readFailed': 'Setările nu pot fi citite: {message}',
  'settingsFile.parseFailed': 'Setările nu pot fi interpretate: {message}',
  'settingsFile.writeFailed': 'Setările nu pot fi scrise: {message}',
  'settingsFile.createFolderFailed': 'Dosarul setărilor nu poate fi creat: {message}',
  'command.notFound': 'comanda {name} nu a fost găsită',
  'command.argsNotMap': 'argumente nevalide pentru comanda `{name}`: tip nevalid: {kind}, se aștepta un obiect',
  'command.argMissing':
    'argument `{key}` nevalid pentru comanda `{name}`: comenzii {name} îi lipsește cheia obligatorie {key}',
  'command.argWrongType':
    'argument `{key}` nevalid pentru comanda `{name}`: tip nevalid: {kind}, se aștepta {expected}',
  'command.argInvalid': 'argument `{key}` nevalid pentru comanda `{name}`: {problem}',
  'command.failed': 'comanda {name} a eșuat',
  'command.invalidCall': 'apel nevalid: {message}',
  'command.callNotText': 'apel nevalid: mesajul trebuie să fie textul JSON al unui apel',
  'command.noName': 'apel nevalid: lipsește numele comenzii',
  'window.closing': 'fereastra se închide',
  'window.noPanel': 'nu există nicio fereastră în care să se afișeze panoul',
  'serve.cannotListen': 'nu se poate asculta pe 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'această pagină nu are exportul {id}',
  'engine.noAccount': 'niciun cont conectat pe această pagină',
  'engine.unknownTokenType': 'tip de token necunoscut „{type}”',
  'engine.invalidRequest': 'cerere de export nevalidă: {reason}',
  'updater.checkFailed': 'căutarea actualizărilor a eșuat: {message}',
  'updater.failed': 'actualizarea a eșuat: {message}',
  'updater.notFound': 'actualizarea {version} nu a fost găsită',
  'updater.relaunchFailed': 'repornirea a eșuat',
  'updater.notWebAddress': 'nu este o adresă web: {url}',
  description: '{description}',
};

export default ro;
