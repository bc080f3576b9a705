// Dutch.
import type { Messages } from './en';

const nl: Messages = {
  // common
  'common.cancel': 'Annuleren',
  'common.close': 'Sluiten',
  'common.browse': 'Bladeren…',
  'common.edit': 'Bewerken →',
  'common.browseFailed': 'Kan de bestandskiezer niet openen',
  'common.exportFailed': 'Export mislukt',
  'common.pickOutputFile': 'Uitvoerbestand kiezen',
  'common.pickAssetsDir': 'Mediamap kiezen',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'Uitvoermap kiezen',
  'common.browseFailedWhy': 'Het bestandskeuzevenster kan niet worden geopend: {reason}. Typ het pad in het veld.',
  // nav
  'nav.home': 'Start',
  'nav.help': 'Help',
  'nav.settings': 'Instellingen',
  'nav.main': 'Hoofdnavigatie',
  // header
  'header.account': 'Account: {value}',
  'header.account.title': 'Account beheren',
  'header.account.connected': 'Niet verbonden',
  'header.account.name': 'account',
  'header.help': 'Help',
  // home.empty
  'home.empty.title': 'Niet verbonden met Discord',
  'home.empty.action': 'Account verbinden',
  'home.empty.desc':
    'Klik rechtsboven op de accountknop en plak je token om te verbinden en te beginnen met exporteren.',
  // home.channel
  'home.channel.none': 'Geen kanaal geselecteerd',
  'home.channel.manual': {
    one: '{count} kanaal handmatig opgegeven',
    other: '{count} kanalen handmatig opgegeven',
  },
  'home.channel.manualIds': {
    one: '{count} kanaal-ID handmatig opgegeven',
    other: '{count} kanaal-ID’s handmatig opgegeven',
  },
  'home.channel.pick': 'Klik om de kanalen te kiezen die je wilt exporteren',
  'home.channel.extra': ' + {count} handmatig',
  'home.channel.multi': {
    one: '{count} kanaal geselecteerd{extra} · parallelle export',
    other: '{count} kanalen geselecteerd{extra} · parallelle export',
  },
  // home.range
  'home.range.label': '⏱ Periode',
  'home.range.presets': 'Vooraf ingestelde periodes',
  'home.range.1d': 'Afgelopen 24 uur',
  'home.range.7d': 'Afgelopen 7 dagen',
  'home.range.30d': 'Afgelopen 30 dagen',
  'home.range.month': 'Deze maand',
  'home.range.year': 'Dit jaar',
  'home.range.all': 'Volledige geschiedenis',
  'home.range.custom': 'Aangepast',
  'home.range.start': 'Van',
  'home.range.end': 'Tot',
  'home.range.startDate': 'Begindatum',
  'home.range.startTime': 'Begintijd',
  'home.range.endDate': 'Einddatum',
  'home.range.endTime': 'Eindtijd',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Uitvoerlocatie',
  'home.output.vars': 'Sjabloonvariabelen',
  'home.output.vars.title': 'Variabelen voor het padsjabloon tonen',
  'home.output.path': 'Uitvoerpad',
  'home.output.remember': 'Onthouden',
  'home.output.modeDir': 'Mapmodus: elk kanaal wordt als apart bestand opgeslagen, automatisch benoemd.',
  'home.output.modeFile': 'Bestandsmodus: het pad wordt ongewijzigd gebruikt; %C / %G worden per kanaal vervangen.',
  'home.output.update': 'Archief in deze map bijwerken',
  'home.output.updateHint':
    'Exporteert alleen de berichten na het laatste dat al in deze map staat, naar nieuwe bestanden naast de eerdere. Berichten die na het archiveren zijn bewerkt of verwijderd, blijven zoals ze waren.',
  'home.output.vars.hint': 'Klik op een variabele om die bij de cursor in te voegen',
  'home.output.vars.collapse': 'Inklappen',
  'home.output.vars.ruleTitle': 'Regel',
  'home.output.vars.rule':
    'Bij het exporteren van meerdere kanalen mag het pad een <strong>map</strong> zijn (zonder extensie – de app maakt de bestandsnaam) of variabelen bevatten zoals <strong>%C</strong> (één bestand per kanaal). Met een vaste bestandsnaam zonder variabelen overschrijven de kanalen elkaar.',
  'home.output.var.channelName': 'Kanaalnaam',
  'home.output.var.channelId': 'Kanaal-ID',
  'home.output.var.categoryName': 'Categorienaam',
  'home.output.var.categoryId': 'Categorie-ID',
  'home.output.var.guildName': 'Servernaam',
  'home.output.var.guildId': 'Server-ID',
  'home.output.var.categoryPos': 'Categoriepositie',
  'home.output.var.channelPos': 'Kanaalpositie',
  'home.output.var.date': 'Datum',
  'home.output.var.startDate': 'Begindatum',
  'home.output.var.endDate': 'Einddatum',
  'home.output.var.literal': 'Teken %',
  // home.format
  'home.format.label': '📄 Formaat',
  'home.format.group': 'Exportformaat',
  // home.export
  'home.export.button': 'Exporteren',
  'home.export.running': 'Bezig met exporteren…',
  'home.export.needAccount': 'Verbind eerst je Discord-account',
  'home.export.needChannel': 'Kies eerst de kanalen die je wilt exporteren',
  'home.export.done': {
    one: '✓ Export voltooid · {count} bericht geschreven',
    other: '✓ Export voltooid · {count} berichten geschreven',
  },
  'home.export.cancelledDone': {
    one: '⏹ Export geannuleerd · {count} bericht geschreven',
    other: '⏹ Export geannuleerd · {count} berichten geschreven',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} nieuw bericht toegevoegd',
    other: '{channel}: {count} nieuwe berichten toegevoegd',
  },
  'home.export.channelUpToDate': '{channel}: up-to-date',
  'home.export.locate': 'Tonen in map',
  'home.export.openFolder': 'Map openen',
  'home.export.failed': {
    one: 'Export mislukt voor {count} kanaal',
    other: 'Export mislukt voor {count} kanalen',
  },
  'home.export.warnings': {
    one: '{count} waarschuwing',
    other: '{count} waarschuwingen',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Bezig met exporteren',
  'home.export.cancel': 'Export annuleren',
  'home.export.cancelling': 'Annuleren…',
  'home.export.wait.rateLimit': 'wachten op de snelheidslimiet van de dienst · {seconds} s',
  'home.export.wait.serverError': 'dienstfout, opnieuw proberen {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'verbinding verbroken, opnieuw proberen {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Kanalen die worden geëxporteerd',
  'home.export.notWritten': 'Niet geschreven: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Verbind eerst je Discord-account',
  'home.toast.badRange': 'Ongeldige notatie van de periode',
  'home.toast.cannotOpenFolder': 'Kan de map niet openen',
  'home.toast.cannotLocate': 'Kan het bestand niet tonen',
  'home.toast.cannotLocateWhy': 'Het bestand kon niet worden getoond: {reason}. Open het zelf via het getoonde pad.',
  'home.toast.cannotOpenFolderWhy': 'De map kon niet worden geopend: {reason}. Open hem zelf via het getoonde pad.',
  'home.toast.pathFixed': 'Vaste bestandsnaam zonder variabelen – de kanalen overschrijven elkaar',
  'home.toast.range.startDate': 'De begindatum moet de notatie YYYY/MM/DD hebben',
  'home.toast.range.endDate': 'De einddatum moet de notatie YYYY/MM/DD hebben',
  'home.toast.range.startTime': 'De begintijd moet de notatie HH:mm:ss hebben',
  'home.toast.range.endTime': 'De eindtijd moet de notatie HH:mm:ss hebben',
  'home.toast.range.missingEnd': 'Vul de eindtijd in',
  'home.toast.range.startAfterEnd': 'De begintijd mag niet later zijn dan de eindtijd',
  'home.toast.channelsFailed': {
    one: 'Export mislukt voor {count} kanaal',
    other: 'Export mislukt voor {count} kanalen',
  },
  'home.toast.done': {
    one: 'Export voltooid: {count} bestand',
    other: 'Export voltooid: {count} bestanden',
  },
  'home.toast.cancelled': 'Export geannuleerd: bestanden van voltooide kanalen blijven bewaard',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Opsplitsen per {count} bericht',
    other: 'Opsplitsen per {count} berichten',
  },
  'home.adv.partitionSize': 'Opsplitsen {value}',
  'home.adv.filter': 'Filterregels',
  'home.adv.reverse': 'Omgekeerde volgorde',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Media downloaden',
  'home.adv.reuse': 'Media hergebruiken',
  'home.adv.locale': 'Landinstelling {value}',
  'home.adv.utc': 'UTC-normalisatie',
  'home.adv.thread': 'Threads {value}',
  'home.adv.assetsDir': 'Eigen mediamap',
  'home.adv.none': 'Geen',
  // account
  'account.title': 'Discord-account',
  'account.tab.user': 'Gebruikerstoken',
  'account.tab.bot': 'Bottoken',
  'account.token.placeholder': 'Token plakken',
  'account.token.hint.user':
    'Een gebruikerstoken kan elke server lezen waar je lid van bent (onder voorbehoud van de servicevoorwaarden van Discord).',
  'account.token.hint.bot':
    'Een bottoken kan alleen de servers lezen waarvoor het is gemachtigd; dat stelt de serverbeheerder in.',
  'account.token.help.title': 'Weet je niet hoe je een token krijgt?',
  'account.token.user.steps':
    '<b>Gebruikerstoken</b>\n' +
    '1. Open de <a href="https://discord.com/app">Discord-webapp</a> in je browser en log in\n' +
    '2. Druk op <b>F12</b>, ga naar het tabblad <b>Network</b> (Netwerk) en laad de pagina opnieuw\n' +
    '3. Klik op een willekeurig verzoek naar <code>/api/v9/…</code>, open <b>Request Headers</b> (verzoekheaders) en kopieer de waarde van <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Bottoken</b>\n' +
    '1. Open het <a href="https://discord.com/developers/applications">Discord Developer Portal</a> en maak of kies een applicatie\n' +
    '2. Ga naar <b>Bot</b> → <b>Reset Token</b> en kopieer het token (het wordt maar één keer getoond)\n' +
    '3. Zet <b>Message Content Intent</b> aan en nodig de bot uit met de <b>OAuth2 URL Generator</b> (scope <code>bot</code>; rechten View Channels en Read Message History)',
  'account.token.help.desc':
    'De Quillbox-browserextensie heeft helemaal geen token nodig: die exporteert rechtstreeks vanuit het Discord-tabblad waarin je bent ingelogd, volledig op je eigen computer.',
  'account.token.help.btn': 'Exporteren zonder token (browserextensie)',
  'account.error.empty': 'Voer een token in',
  'account.error.invalid': 'Ongeldig token',
  'account.ok.connected': 'Verbonden: {name}',
  'account.ok.disconnected': 'Verbinding verbroken',
  'account.connected.current': 'Huidig account:',
  'account.connected.loaded': '{guilds} · {channels} geladen',
  'account.connected.serverCount': {
    one: '{count} server',
    other: '{count} servers',
  },
  'account.connected.channelCount': {
    one: '{count} kanaal',
    other: '{count} kanalen',
  },
  'account.connected.disconnect': 'Verbinding verbreken',
  'account.connect': 'Verbinden',
  'account.connecting': 'Verbinden…',
  'account.close': 'Sluiten',
  // drawer
  'drawer.aria': 'Kanalen kiezen om te exporteren',
  'snackbar.region': 'Meldingen',
  'drawer.step1.title': 'Kies een server',
  'drawer.step1.selected': {
    one: '{count} kanaal geselecteerd',
    other: '{count} kanalen geselecteerd',
  },
  'drawer.step1.search': 'Servers zoeken…',
  'drawer.step1.noMatch': 'Geen overeenkomende servers',
  'drawer.step1.empty': 'Geen servers beschikbaar',
  'drawer.step1.channelCount': {
    one: '{count} kanaal',
    other: '{count} kanalen',
  },
  'drawer.step1.tip': 'Kies eerst een server en daarna de kanalen erin.',
  'drawer.step1.done': 'Klaar ({count})',
  'drawer.step2.back': 'Terug naar serverlijst',
  'drawer.step2.title': 'Kanalen',
  'drawer.step2.selected': {
    one: '{count} geselecteerd',
    other: '{count} geselecteerd',
  },
  'drawer.step2.search': 'Kanalen zoeken…',
  'drawer.step2.noMatch': 'Geen overeenkomende kanalen',
  'drawer.step2.empty': 'Geen kanalen om te tonen in deze server',
  'drawer.step2.forum': '(forum, niet te exporteren)',
  'drawer.step2.tip': {
    one: '{name} · {count} geselecteerd in deze server',
    other: '{name} · {count} geselecteerd in deze server',
  },
  'drawer.step2.total': {
    one: 'In totaal {count} kanaal geselecteerd',
    other: 'In totaal {count} kanalen geselecteerd',
  },
  'drawer.selectAll': 'Alles selecteren',
  'drawer.deselectAll': 'Alles deselecteren',
  'drawer.selectAllOf': 'Alles in {name} selecteren',
  'drawer.dm': 'Privéberichten',
  // date
  'date.picker': 'Kies een datum',
  'date.prevMonth': 'Vorige maand',
  'date.nextMonth': 'Volgende maand',
  'date.hint': 'Kies een datum',
  'date.hintRange': 'Kies nog een datum als einde',
  'date.hintTime': 'Kies een datum en tijd',
  'date.today': 'Vandaag',
  'date.now': 'Nu',
  'date.hour': 'u',
  'date.minute': 'm',
  'date.second': 's',
  'date.aria': 'Datumkiezer',
  'date.timePicker': 'Kies de tijd om te bewerken',
  'date.label.time': 'Tijd',
  'date.label.hour': 'Uur',
  'date.label.minute': 'Minuut',
  'date.label.second': 'Seconde',
  'date.label.start': 'Begin',
  'date.label.end': 'Einde',
  'date.label.startTime': 'Begintijd',
  'date.label.endTime': 'Eindtijd',
  'date.week.0': 'ma',
  'date.week.1': 'di',
  'date.week.2': 'wo',
  'date.week.3': 'do',
  'date.week.4': 'vr',
  'date.week.5': 'za',
  'date.week.6': 'zo',
  // settings.account
  'settings.account.title': 'Discord-account',
  'settings.account.desc':
    'Het token wordt gebruikt om kanalen en berichten te lezen. Of het op deze computer wordt bewaard, bepaal je zelf.',
  'settings.account.status': 'Verbindingsstatus',
  'settings.account.connected': '● Verbonden · {name}',
  'settings.account.disconnected': '○ Niet verbonden',
  'settings.account.tokenType': 'Tokentype',
  'settings.account.tokenType.hint.user': 'Kan elke server lezen waar je lid van bent',
  'settings.account.tokenType.hint.bot': 'Kan alleen gemachtigde servers lezen',
  'settings.account.remember': 'Token onthouden',
  'settings.account.remember.hint': 'Indien uit, wordt het alleen tijdens deze sessie bewaard',
  'settings.account.actions': 'Acties',
  'settings.account.change': 'Account wijzigen',
  'settings.account.clear': 'Inloggegevens wissen',
  'settings.account.cleared': 'Lokale inloggegevens gewist',
  // settings.export
  'settings.export.title': 'Exportinstellingen',
  'settings.export.desc':
    'Deze komen overeen met de CLI-opties van Logwright. Op Start wissel je snel van kanaal, tijd en formaat; de rest staat hier.',
  // settings.scope
  'settings.scope.title': 'Bereik',
  'settings.scope.desc': 'Kies de kanalen en threads om te exporteren',
  'settings.scope.label': 'Exportbereik',
  'settings.scope.hint':
    'Klik op Start op de kanaalkaart, kies een server en daarna de kanalen erin. Het aantal wordt hier getoond.',
  'settings.scope.selected': 'Geselecteerde kanalen',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Kiezen →',
  'settings.scope.manual': 'Handmatige ID’s',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Laat leeg om de hierboven aangevinkte kanalen te gebruiken. Een <b>categorie-ID</b> omvat alle kanalen in die categorie; scheid meerdere ID’s met komma’s.',
  'settings.scope.manual.notIds': {
    one: '{text} is geen kanaal-ID',
    other: '{text} zijn geen kanaal-ID’s',
  },
  // settings.output
  'settings.output.title': 'Uitvoer',
  'settings.output.desc': 'Uitvoerpad · opsplitsen · formaat',
  'settings.output.path': 'Standaarduitvoerpad',
  'settings.output.path.hint':
    'Pad naar het uitvoerbestand of de uitvoermap. Bij een map worden de bestandsnamen automatisch gemaakt. Sjabloonvariabelen:',
  'settings.output.partition': 'Opsplitsen',
  'settings.output.partition.none': 'Geen',
  'settings.output.partition.count': 'Op aantal berichten',
  'settings.output.partition.size': 'Op bestandsgrootte',
  'settings.output.partition.hint': 'Gebruik voor grootte eenheden als 10mb / 500kb; voor aantal een gewoon getal.',
  'settings.output.format': 'Standaardformaat',
  'settings.output.format.hint':
    'Een ander formaat op Start overschrijft deze standaard; bij de volgende start geldt hij weer.',
  // settings.filter
  'settings.filter.title': 'Filter',
  'settings.filter.desc': 'Berichtfilter en volgorde',
  'settings.filter.label': 'Berichtfilter',
  'settings.filter.placeholder': 'Leeg = niet filteren',
  'settings.filter.hint':
    'Gebruikt de syntaxis van het berichtfilter van Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> en <code>has:</code>, waarbij <code>has:</code> link, embed, file, video, image, sound, pin of invite accepteert.',
  'settings.filter.cheat': 'Spiekbriefje',
  'settings.filter.cheat1': 'Alleen mensen die afbeeldingen plaatsen',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Bots uitsluiten',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Met bijlage of link',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Groeperen',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Woordgroep tussen aanhalingstekens',
  'settings.filter.cheat5v': '"hallo wereld"',
  'settings.filter.reverse': 'Omgekeerde volgorde',
  'settings.filter.reverse.hint': 'Nieuwste eerst uitvoeren',
  'settings.filter.markdown': 'Opmaken als Markdown',
  // settings.media
  'settings.media.title': 'Media',
  'settings.media.desc': 'Bijlagen downloaden en hergebruiken',
  'settings.media.download': 'Media downloaden',
  'settings.media.download.hint': 'Afbeeldingen en bijlagen uit chats worden lokaal opgeslagen',
  'settings.media.reuse': 'Media hergebruiken',
  'settings.media.dir': 'Mediamap',
  'settings.media.dir.placeholder': 'Leeg = afgeleid van het uitvoerpad',
  'settings.media.reuse.hint.on': 'Al gedownloade bestanden worden niet opnieuw opgevraagd',
  'settings.media.reuse.hint.off': 'Zet eerst ‘Media downloaden’ aan',
  'settings.media.reuse.needDownload': 'Zet eerst ‘Media downloaden’ aan',
  // settings.ui
  'settings.ui.title': 'Interface & weergave',
  'settings.ui.desc': 'Alleen weergave-instellingen; ze hebben geen invloed op geëxporteerde inhoud.',
  'settings.ui.theme': 'Thema',
  'settings.ui.theme.light': 'Licht',
  'settings.ui.theme.dark': 'Donker',
  'settings.ui.theme.system': 'Systeem volgen',
  'settings.ui.language': 'Interfacetaal',
  'settings.ui.language.system': 'Systeem volgen',
  'settings.ui.language.hint':
    'Volgt je systeemtaal, ook als die verandert; als die niet te bepalen is, wordt Engels gebruikt.',
  // settings.content
  'settings.content.title': 'Inhoud & tijdzone',
  'settings.content.desc':
    'Bepaalt hoe tijd en inhoud in geëxporteerde bestanden worden weergegeven, los van de interfacetaal.',
  'settings.content.locale': 'Landinstelling',
  'settings.content.locale.system': 'Systeem volgen',
  'settings.content.locale.hint': 'Bepaalt de notatie van datums en getallen in geëxporteerde bestanden',
  'settings.content.utc': 'UTC-normalisatie',
  'settings.content.utc.hint': 'Alle tijden omzetten naar UTC',
  'settings.content.thread': 'Threads opnemen',
  'settings.content.thread.none': 'Geen',
  'settings.content.thread.active': 'Alleen actieve',
  'settings.content.thread.all': 'Alle',
  'settings.content.thread.hint':
    'Threads vereisen extra API-verzoeken en zijn trager; threads in forumkanalen worden apart opgehaald',
  // settings.network
  'settings.network.title': 'Netwerk & gelijktijdigheid',
  'settings.network.desc':
    'Regelt het aantal verzoeken en de parallelliteit – te hoog kan de snelheidslimieten van Discord activeren.',
  'settings.network.rate': 'Strategie voor snelheidslimieten',
  'settings.network.rate.optimal': 'Standaard',
  'settings.network.rate.optimal.hint':
    'Respecteert elke snelheidslimiet-header die Discord terugstuurt (veiligst, standaard)',
  'settings.network.rate.burst': 'Soepel',
  'settings.network.rate.burst.hint':
    'Respecteert adviserende limieten alleen voor gebruikerstokens; bottokens draaien onbeperkt (429 wordt nog steeds opnieuw geprobeerd)',
  'settings.network.rate.disabled': 'Agressief',
  'settings.network.rate.disabled.hint': 'Negeert snelheidslimieten volledig – het snelst, maar kan 429 veroorzaken',
  'settings.network.parallel': 'Parallelle kanalen',
  'settings.network.parallel.hint': 'Hoeveel kanalen tegelijk worden geëxporteerd, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Systeem',
  'settings.network.proxy.none': 'Geen',
  'settings.network.proxy.custom': 'Aangepast',
  'settings.network.proxy.hint.system':
    'Gebruikt de proxy-instellingen van het bureaublad, of de omgevingsvariabelen http_proxy en https_proxy',
  'settings.network.proxy.hint.none': 'Maakt rechtstreeks verbinding, zonder proxy',
  'settings.network.proxy.hint.custom': 'Elk verzoek gaat via deze proxy; HTTPS gaat er als tunnel doorheen',
  'settings.network.proxy.address': 'Proxyadres',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// of socks5h:// (de proxy zoekt hostnamen op), dan host:poort',
  'settings.network.proxy.invalid':
    'Geen proxyadres: begin met http://, https://, socks5:// of socks5h:// en noem een host',
  'settings.network.proxy.username': 'Gebruikersnaam',
  'settings.network.proxy.password': 'Wachtwoord',
  'settings.network.proxy.credentials.hint':
    'Optioneel. Het wachtwoord staat in de sleutelbos van het systeem, nooit in het instellingenbestand',
  // settings.advanced
  'settings.advanced.title': 'Geavanceerd',
  'settings.advanced.desc': 'Diagnose en info.',
  'settings.advanced.summary': 'Actieve geavanceerde opties',
  'settings.advanced.diagnostics': 'Netwerkdiagnose',
  'settings.advanced.check': 'Verbinding controleren',
  'settings.advanced.checking': 'Controleren…',
  'settings.advanced.logs': 'Logmap openen',
  'settings.advanced.copy': 'Diagnose kopiëren',
  'settings.advanced.copied': 'Diagnose gekopieerd naar klembord',
  'settings.advanced.copyFailed': 'Kopiëren mislukt',
  'settings.advanced.connResult': 'Resultaten verbindingscontrole',
  'settings.advanced.connNote':
    'Als een Discord-item ‘netwerk onbereikbaar’ toont, kan deze computer Discord niet bereiken (proxy / firewall / regionale blokkade) – het ligt niet aan de app.',
  'settings.advanced.viaProxy': 'via {proxy}',
  // settings.about
  'settings.about.title': 'Over',
  'settings.about.desc': 'Versie-informatie en hoe je de nieuwste versie krijgt.',
  'settings.about.version': 'Huidige versie',
  'settings.about.download': 'Nieuwste versie downloaden',
  'settings.about.download.btn': 'Naar downloadpagina',
  'settings.about.download.hint':
    'Als automatisch bijwerken niet beschikbaar is, haal je de nieuwste versie van de downloadpagina',
  'settings.about.downloadFailed': 'Kan de downloadpagina niet openen',
  'settings.about.update': 'Updates',
  'settings.about.update.btn': 'Controleren op updates',
  'settings.about.update.hint': 'Wordt automatisch gecontroleerd bij het opstarten',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Kan de bestandskiezer niet openen',
  'settings.toast.cannotOpenLog': 'Kan de logmap niet openen',
  'settings.toast.cannotOpenLogWhy':
    'De logmap kon niet worden geopend: {reason}. Open die map in je bestandsbeheerder.',
  // help.faq
  'help.faq.title': 'Veelgestelde vragen',
  'help.faq.desc': 'Klik op een vraag om het antwoord te tonen.',
  'help.faq.connect.q': 'Hoe verbind ik mijn Discord-account?',
  'help.faq.connect.a':
    'Klik rechtsboven op de accountknop en plak je token in het venster. Gebruikerstokens en bottokens haal je op verschillende plekken.\n\n' +
    'Gebruikerstoken:\n' +
    '1. Open de Discord-webapp in je browser en log in\n' +
    '2. Druk op F12 → tabblad Network → laad de pagina opnieuw\n' +
    '3. Zoek een willekeurig /api/v9/-verzoek en kopieer de waarde van de authorization-header\n\n' +
    'Bottoken:\n' +
    '1. Maak een applicatie in het Discord Developer Portal\n' +
    '2. Bot → Reset Token → kopiëren (wordt maar één keer getoond)\n' +
    '3. Nodig de bot uit op je server met de OAuth2 URL Generator\n\n' +
    'De Quillbox-browserextensie helpt je stap voor stap: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Is mijn token veilig?',
  'help.faq.token-safety.a':
    'Een token is in feite je inlogbewijs – deel het nooit met iemand.\n\n' +
    'Deze app stuurt je token naar geen enkele andere server dan Discord. Je kunt ‘Token onthouden’ uitzetten via Instellingen → Discord-account, zodat de gegevens alleen tijdens de huidige sessie bestaan.\n\n' +
    'Denk je dat je token is uitgelekt, verwijder de autorisatie dan meteen via Discord → Instellingen → Apparaten.',
  'help.faq.output-path.q': 'Wat betekenen %C en %G in het uitvoerpad?',
  'help.faq.output-path.a':
    'Dit zijn variabelen van het padsjabloon, die bij het exporteren door echte waarden worden vervangen:\n\n' +
    '%C kanaalnaam    %c kanaal-ID     %T categorienaam     %t categorie-ID\n' +
    '%G servernaam    %g server-ID     %P categoriepositie  %p kanaalpositie\n' +
    '%a begindatum    %b einddatum     %d vandaag           %% teken %\n\n' +
    'Bij het exporteren van meerdere kanalen moet het pad een map zijn (zonder extensie – de app maakt de bestandsnaam) of een kanaalvariabele als %C bevatten – anders schrijven alle kanalen naar hetzelfde bestand en overschrijven ze elkaar.',
  'help.faq.format.q': 'Welke exportformaten worden ondersteund?',
  'help.faq.format.a':
    'Vijf formaten, precies zoals in Logwright:\n\n' +
    'Text           platte tekst, het best om snel te lezen\n' +
    'HTML (Dark)    webpagina met donker thema en Markdown-weergave\n' +
    'HTML (Light)   webpagina met licht thema\n' +
    'CSV            een tabel, handig voor Excel / Numbers\n' +
    'JSON           gestructureerde gegevens, ideaal voor verdere verwerking\n\n' +
    'De geëxporteerde HTML opent direct in een browser, met afbeeldingen en emoji ingesloten of gelinkt.',
  'help.faq.troubleshoot.q': 'Wat als een export mislukt?',
  'help.faq.troubleshoot.a':
    'Loop deze punten op volgorde na:\n\n' +
    '1. Is het token verlopen? Kopieer een nieuw\n' +
    '2. Mag het account het kanaal lezen? Een bottoken moet uitgenodigd zijn en toegang hebben gekregen\n' +
    '3. Klopt de periode? De eindtijd moet later zijn dan de begintijd\n' +
    '4. Is er genoeg schijfruimte? Media downloaden neemt veel ruimte in\n\n' +
    'Mislukt het nog steeds, klik dan op ‘Diagnose kopiëren’ in Instellingen → Geavanceerd en stuur ons de uitvoer.',
  // help.token
  'help.token.title': 'Je Discord-token verkrijgen',
  'help.token.desc':
    'Gebruikerstokens en bottokens krijg je op totaal verschillende manieren – kies wat je nodig hebt. Wil je helemaal niets met tokens te maken hebben? De browserextensie exporteert zonder token.',
  'help.token.user.title': 'Gebruikerstoken',
  'help.token.user.step1': 'Open de Discord-webapp in je browser en log in',
  'help.token.user.step2': 'Druk op F12 → tabblad Network → laad de pagina opnieuw',
  'help.token.user.step3':
    'Kopieer de authorization-header van een willekeurig /api/v9/-verzoek en plak hem in het accountvenster',
  'help.token.bot.title': 'Bottoken',
  'help.token.bot.step1': 'Maak een applicatie in het Discord Developer Portal',
  'help.token.bot.step2': 'Bot → Reset Token → kopiëren (wordt maar één keer getoond)',
  'help.token.bot.step3': 'Nodig de bot uit op je server en plak het token daarna in het accountvenster',
  'help.token.btn': 'Exporteren zonder token (browserextensie)',
  'help.token.note':
    'De browserextensie heeft geen token nodig: die leest het Discord-tabblad waarin je al bent ingelogd en exporteert alles lokaal.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Aan de slag',
  'help.start.desc': 'In drie stappen naar je eerste export.',
  'help.start.step1': 'Verbind je account',
  'help.start.step1d': 'Klik rechtsboven op de accountknop en plak je Discord-token',
  'help.start.step2': 'Kies kanalen',
  'help.start.step2d':
    'Klik op Start op de kanaalkaart, kies een server en vink de kanalen aan; voor de periode zijn er voorinstellingen',
  'help.start.step3': 'Exporteer',
  'help.start.step3d':
    'Controleer uitvoerlocatie en formaat en klik op Exporteren. Daarna kun je het bestand meteen tonen.',
  'help.start.link1': 'Hoe verbinden?',
  'help.start.link2': 'Padvariabelen',
  'help.start.link3': 'Formaten vergelijken',
  // help.more
  'help.more.title': 'Meer hulp nodig?',
  'help.more.desc': 'Een bug gevonden of een functie gewenst? Laat het ons weten.',
  'help.more.settings': 'Instellingen openen om problemen op te lossen',
  'help.more.site': 'Bezoek de website van Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox – professionele makers van Discord-tools. 👉 Meer tools',
  // app
  'app.autoConnect.failed': 'Automatisch verbinden mislukt: {error}',
  // settings.diag
  'settings.diag.failed': 'Controle mislukt',
  'settings.diag.tokenUnset': '(niet ingesteld)',
  'settings.diag.rangeUnlimited': 'onbeperkt',
  // update
  'update.available': 'Versie {version} is beschikbaar',
  'update.install': 'Bijwerken',
  'update.downloading': 'Update downloaden…',
  'update.none': 'Je hebt de nieuwste versie',
  'update.checking': 'Controleren op updates…',
  'update.failed': 'Bijwerken mislukt',
  'update.checkFailed': 'Kan niet op updates controleren: {reason}',
  'update.installedRestartLater': 'Update geïnstalleerd – start de app opnieuw als je export klaar is',
  'update.packageManager': 'Geïnstalleerd door de pakketbeheerder van het systeem – werk Quillbox daarmee bij',
  // engine
  'account.emptyToken': 'Voer een token in.',
  'listing.serverUnreachable': 'Server {id} kan niet worden gelezen: {message}',
  'listing.directMessagesUnreachable': 'De privéberichten kunnen niet worden gelezen: {message}',
  'status.invalidToken': 'Het token is ongeldig of verlopen.',
  'status.noAccess': 'Geen toegang tot deze bron.',
  'status.notFound': 'Niet gevonden.',
  'status.rateLimited': 'Te veel verzoeken: snelheidslimiet bereikt.',
  'status.serviceError': 'Fout in de Discord-dienst ({status}).',
  'status.requestFailedWithDetail': 'Verzoek mislukt: {detail}',
  'status.requestFailed': 'Verzoek mislukt ({status}).',
  'discovery.channelUnreachable': 'Kanaal {id} kan niet worden gelezen: {message}',
  'discovery.categoryOutsideServer': 'Categorie {id} hoort niet bij een server en kan niet worden uitgevouwen',
  'discovery.categoryWithoutChannels': 'Categorie {name} heeft geen kanaal dat kan worden geëxporteerd',
  'discovery.forumNotExportable':
    'Forum {name} zelf kan niet worden geëxporteerd (zet ‘Threads opnemen’ aan om de berichten te exporteren)',
  'discovery.notAnId': '‘{text}’ is geen kanaal-ID en is weggelaten',
  'run.nothingToExport': 'Geen kanaal om te exporteren.',
  'run.channelWithoutMessages': '{channel}: geen berichten',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': '{channel} exporteren',
  'run.retrying': 'verbinding verbroken, nieuwe poging {attempt}/{max}',
  'run.retryingServerError': 'fout in de dienst, nieuwe poging {attempt}/{max}',
  'run.rateLimited': 'snelheidslimiet, {seconds} s wachten',
  'run.engineReturnedNothing': 'Export mislukt: de engine gaf niets terug',
  'run.outputPathMissing': 'Stel eerst een uitvoerpad in.',
  'run.outputPathOverwrites':
    'Bij het exporteren van meerdere kanalen moet het uitvoerpad een map zijn of een kanaalplaatshouder als %C bevatten; anders overschrijven de kanalen elkaar.',
  'run.mediaDownloadsFailed': {
    one: '{count} mediabestand kon niet worden gedownload; de link verwijst naar de online versie: {files}',
    other: '{count} mediabestanden konden niet worden gedownload; hun links verwijzen naar de online versie: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} mediabestand kon niet worden gedownload; de link verwijst naar de online versie: {files} en nog {more}',
    other:
      '{count} mediabestanden konden niet worden gedownload; hun links verwijzen naar de online versie: {files} en nog {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} opzoeking mislukt; ledennamen, rolkleuren, gebruikers van reacties of uitnodigingen kunnen ontbreken',
    other:
      '{channel}: {count} opzoekingen mislukt; ledennamen, rolkleuren, gebruikers van reacties of uitnodigingen kunnen ontbreken',
  },
  'run.recordsSkipped': {
    one: '{channel}: {count} record weggelaten dat geen bericht is (of geen ID heeft)',
    other: '{channel}: {count} records weggelaten die geen bericht zijn (of geen ID hebben)',
  },
  'run.outputPathShared':
    '{channel}: een ander kanaal van deze export komt uit op hetzelfde bestand; dit kanaal wordt naar {path} geschreven',
  'run.outputRenamed':
    '{channel}: er bestaat al een bestand met die naam en dat blijft behouden; deze export wordt naar {path} geschreven',
  'run.upToDate': '{channel}: up-to-date, niets nieuws',
  'run.archiveMismatch':
    'het archief in deze map is geschreven met {option} {archived}, deze export vraagt om {asked}; gebruik dezelfde opties of exporteer naar een andere map om een nieuw archief te beginnen',
  'run.archiveBusy': 'Een andere export werkt het archief in {path} bij; probeer het opnieuw zodra die klaar is',
  'run.archiveUnreadable': 'De archiefgegevens {path} kunnen niet worden gelezen: {message}',
  'run.archiveNeedsFolder': 'Om een archief bij te werken, moet het uitvoerpad een map of een sjabloon zijn',
  'run.archiveForwardOnly': 'Een archief wordt bijgewerkt vanaf het oudste bericht: zet de omgekeerde volgorde uit',
  'job.timeError': 'Fout in de exporttijd.',
  'job.endBeforeStart': 'De eindtijd moet later zijn dan de begintijd.',
  'job.tokenRefused': 'Het authenticatietoken is ongeldig.',
  'job.channelAccessMissing': 'Geen toegang tot dit kanaal.',
  'job.channelNotFound': 'Er is geen kanaal met de opgegeven ID gevonden.',
  'job.channelInfoFailed': 'Kanaalgegevens ophalen mislukt',
  'job.apiError': 'Discord-API-fout: {status}',
  'job.pagingStalled': 'De berichtpagina’s kwamen niet verder: de dienst herhaalde een pagina of ging terug.',
  'job.exportFailed': 'Export mislukt',
  'job.exportFailedWithReason': 'Export mislukt: {reason}',
  'job.exportCancelled': 'Export geannuleerd.',
  'job.filterInvalid': 'Ongeldige filterexpressie: {message}',
  'filter.unparsable': 'De filterexpressie kan vanaf hier niet worden gelezen: {message}',
  'file.createFolderFailed': 'Kan de map niet aanmaken ({path}): {message}',
  'file.writeFailed': 'Kan het bestand niet schrijven ({path}): {message}',
  'file.downloadFailedStatus': 'Downloaden mislukt: HTTP {status}',
  'request.refusedHost': 'Verzoek geweigerd, de host is niet toegestaan: {url}',
  'request.badMethod': 'Ongeldige HTTP-methode',
  'request.sendFailed': 'Netwerkverzoek mislukt: {message}',
  'request.bodyReadFailed': 'Lezen van het antwoord mislukt: {message}',
  'request.bodyUndecodable': 'De inhoud van het verzoek kan niet worden gedecodeerd: {message}',
  'request.clientFailed': 'Kan de HTTP-client niet instellen: {message}',
  'request.proxyUnreachable': 'De proxy {proxy} is niet bereikbaar: {message}',
  'request.proxyRefused': 'De proxy {proxy} heeft het verzoek geweigerd: {message}',
  'request.proxyCredentials': 'De proxy {proxy} wil andere inloggegevens: {message}',
  'diag.reachable': 'bereikbaar (HTTP {status})',
  'diag.timedOut': 'time-out (netwerk onbereikbaar)',
  'diag.refused': 'verbinding geweigerd (netwerk onbereikbaar)',
  'file.writeRefusedNul': 'Kan het bestand niet schrijven: het pad bevat een NUL-teken',
  'file.pathRefusedNul': 'Ongeldig pad: het bevat een NUL-teken',
  'file.listRefusedNul': 'Kan de map niet lezen: het pad bevat een NUL-teken',
  'file.pathNotAbsolute': 'Geen absoluut pad: {path}',
  'file.listFailed': 'Kan de map niet lezen ({path}): {message}',
  'file.downloadFailed': 'Downloaden mislukt ({url}): {message}',
  'file.downloadReadFailed': 'Kan de download niet lezen ({url}): {message}',
  'file.downloadFailedHttp': 'Downloaden mislukt ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Kan de map niet openen: {message}',
  'file.pickerTitle': 'Kies waar je wilt opslaan',
  'file.pickerFailed': 'Kan de bestandskiezer niet openen: {message}',
  'settingsFile.readFailed': 'Kan de instellingen niet lezen: {message}',
  'settingsFile.parseFailed': 'Kan de instellingen niet verwerken: {message}',
  'settingsFile.writeFailed': 'Kan de instellingen niet schrijven: {message}',
  'settingsFile.createFolderFailed': 'Kan de map voor de instellingen niet aanmaken: {message}',
  'command.notFound': 'opdracht {name} niet gevonden',
  'command.argsNotMap': 'ongeldige argumenten voor opdracht `{name}`: ongeldig type: {kind}, een object verwacht',
  'command.argMissing':
    'ongeldig argument `{key}` voor opdracht `{name}`: opdracht {name} mist de vereiste sleutel {key}',
  'command.argWrongType':
    'ongeldig argument `{key}` voor opdracht `{name}`: ongeldig type: {kind}, {expected} verwacht',
  'command.argInvalid': 'ongeldig argument `{key}` voor opdracht `{name}`: {problem}',
  'command.failed': 'opdracht {name} mislukt',
  'command.invalidCall': 'ongeldige aanroep: {message}',
  'command.callNotText': 'ongeldige aanroep: het bericht moet de JSON-tekst van een aanroep zijn',
  'command.noName': 'ongeldige aanroep: geen opdrachtnaam',
  'window.closing': 'het venster wordt gesloten',
  'window.noPanel': 'geen venster om het paneel in te tonen',
  'serve.cannotListen': 'kan niet luisteren op 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'geen export {id} van deze pagina',
  'engine.noAccount': 'geen account verbonden op deze pagina',
  'engine.unknownTokenType': 'onbekend tokentype "{type}"',
  'engine.invalidRequest': 'ongeldig exportverzoek: {reason}',
  'updater.checkFailed': 'zoeken naar updates mislukt: {message}',
  'updater.failed': 'bijwerken mislukt: {message}',
  'updater.notFound': 'geen update {version} gevonden',
  'updater.relaunchFailed': 'opnieuw starten mislukt',
  'updater.notWebAddress': 'geen webadres: {url}',
  description: '{description}',
};

export default nl;
