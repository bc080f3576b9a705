// Javanese.
import type { Messages } from './en';

const jv: Messages = {
  // common
  'common.cancel': 'Batal',
  'common.close': 'Tutup',
  'common.browse': 'Pilih…',
  'common.edit': 'Owahi →',
  'common.browseFailed': 'Ora bisa mbukak pamilih berkas',
  'common.exportFailed': 'Ekspor gagal',
  'common.pickOutputFile': 'Pilih berkas asil',
  'common.pickAssetsDir': 'Pilih folder media',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'Pilih folder asil',
  'common.browseFailedWhy': 'Pamilih berkas ora bisa dibukak: {reason}. Ketik dalane ing kolom wae.',
  // nav
  'nav.home': 'Ngarep',
  'nav.help': 'Pitulung',
  'nav.settings': 'Setelan',
  'nav.main': 'Navigasi utama',
  // header
  'header.account': 'Akun: {value}',
  'header.account.title': 'Atur akun',
  'header.account.connected': 'Durung kasambung',
  'header.account.name': 'akun',
  'header.help': 'Pitulung',
  // home.empty
  'home.empty.title': 'Durung kasambung menyang Discord',
  'home.empty.action': 'Sambungaké akun',
  'home.empty.desc':
    'Klik tombol akun ing pojok tengen ndhuwur, tempelaké Token panjenengan kanggo nyambung lan miwiti ngekspor.',
  // home.channel
  'home.channel.none': 'Durung ana kanal sing dipilih',
  'home.channel.manual': {
    other: '{count} kanal ditemtokaké kanthi manual',
  },
  'home.channel.manualIds': {
    other: '{count} ID kanal ditemtokaké kanthi manual',
  },
  'home.channel.pick': 'Klik kanggo milih kanal sing arep diekspor',
  'home.channel.extra': ' + {count} manual',
  'home.channel.multi': {
    other: '{count} kanal dipilih{extra} · diekspor bebarengan',
  },
  // home.range
  'home.range.label': '⏱ Rentang wektu',
  'home.range.presets': 'Pilihan rentang wektu',
  'home.range.1d': '24 jam pungkasan',
  'home.range.7d': '7 dina pungkasan',
  'home.range.30d': '30 dina pungkasan',
  'home.range.month': 'Sasi iki',
  'home.range.year': 'Taun iki',
  'home.range.all': 'Kabèh riwayat',
  'home.range.custom': 'Atur dhéwé',
  'home.range.start': 'Saka',
  'home.range.end': 'Nganti',
  'home.range.startDate': 'Tanggal wiwitan',
  'home.range.startTime': 'Wektu wiwitan',
  'home.range.endDate': 'Tanggal pungkasan',
  'home.range.endTime': 'Wektu pungkasan',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Panggonan asil',
  'home.output.vars': 'Variabel cithakan',
  'home.output.vars.title': 'Tampilaké variabel cithakan jalur',
  'home.output.path': 'Jalur asil',
  'home.output.remember': 'Élingi',
  'home.output.modeDir': 'Mode direktori: saben kanal disimpen dadi berkas dhéwé-dhéwé, jenengé digawé otomatis.',
  'home.output.modeFile': 'Mode berkas: jalur dianggo kaya sing ditulis; %C / %G diganti miturut saben kanal.',
  'home.output.update': 'Anyari arsip ing folder iki',
  'home.output.updateHint':
    'Mung ngekspor pesen sawisé pesen pungkasan sing wis ana ing folder iki, menyang berkas anyar ing sandhingé berkas sadurungé. Pesen sing disunting utawa dibusak sawisé diarsipaké tetep kaya sadurungé.',
  'home.output.vars.hint': 'Klik variabel kanggo nglebokaké ing posisi kursor',
  'home.output.vars.collapse': 'Ciutaké',
  'home.output.vars.ruleTitle': 'Aturan',
  'home.output.vars.rule':
    'Yèn ngekspor pirang-pirang kanal, jalur kudu arupa <strong>direktori</strong> (tanpa ekstensi — aplikasi sing nggawé jeneng berkasé), utawa ngemot variabel kaya <strong>%C</strong> (siji berkas saben kanal). Jeneng berkas tetep tanpa variabel bakal njalari kanal-kanal padha nimpa siji lan sijiné.',
  'home.output.var.channelName': 'Jeneng kanal',
  'home.output.var.channelId': 'ID kanal',
  'home.output.var.categoryName': 'Jeneng kategori',
  'home.output.var.categoryId': 'ID kategori',
  'home.output.var.guildName': 'Jeneng server',
  'home.output.var.guildId': 'ID server',
  'home.output.var.categoryPos': 'Urutan kategori',
  'home.output.var.channelPos': 'Urutan kanal',
  'home.output.var.date': 'Tanggal',
  'home.output.var.startDate': 'Tanggal wiwitan',
  'home.output.var.endDate': 'Tanggal pungkasan',
  'home.output.var.literal': 'Tandha % apa anané',
  // home.format
  'home.format.label': '📄 Format',
  'home.format.group': 'Format ekspor',
  // home.export
  'home.export.button': 'Ekspor',
  'home.export.running': 'Lagi ngekspor…',
  'home.export.needAccount': 'Sambungaké akun Discord panjenengan dhisik',
  'home.export.needChannel': 'Pilih kanal sing arep diekspor dhisik',
  'home.export.done': {
    other: '✓ Ekspor rampung · {count} pesen ditulis',
  },
  'home.export.cancelledDone': {
    other: '⏹ Ekspor dibatalaké · {count} pesen ditulis',
  },
  'home.export.channelAdded': {
    other: '{channel}: {count} pesen anyar ditambahaké',
  },
  'home.export.channelUpToDate': '{channel}: wis paling anyar',
  'home.export.locate': 'Tampilaké',
  'home.export.openFolder': 'Bukak folderé',
  'home.export.failed': {
    other: '{count} kanal gagal diekspor',
  },
  'home.export.warnings': {
    other: '{count} pènget',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Lagi ngekspor',
  'home.export.cancel': 'Batalaké ekspor',
  'home.export.cancelling': 'Lagi mbatalaké…',
  'home.export.wait.rateLimit': 'ngenteni watesan laju layanan · {seconds} dt',
  'home.export.wait.serverError': 'layanan error, nyoba manèh {attempt}/{max} · {seconds} dt',
  'home.export.wait.lostConnection': 'sambungan pedhot, nyoba manèh {attempt}/{max} · {seconds} dt',
  'home.export.running.channels': 'Kanal sing lagi diekspor',
  'home.export.notWritten': 'Ora ditulis: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Sambungaké akun Discord panjenengan dhisik',
  'home.toast.badRange': 'Format rentang wektu ora trep',
  'home.toast.cannotOpenFolder': 'Ora bisa mbukak folder',
  'home.toast.cannotLocate': 'Ora bisa nampilaké berkas',
  'home.toast.cannotLocateWhy': 'Berkas ora bisa dituduhaké: {reason}. Bukaken dhéwé saka dalan sing katon.',
  'home.toast.cannotOpenFolderWhy': 'Folder ora bisa dibukak: {reason}. Bukaken dhéwé saka dalan sing katon.',
  'home.toast.pathFixed': 'Jeneng berkas tetep tanpa variabel — kanal-kanal bakal padha nimpa',
  'home.toast.range.startDate': 'Tanggal wiwitan kudu nganggo format YYYY/MM/DD',
  'home.toast.range.endDate': 'Tanggal pungkasan kudu nganggo format YYYY/MM/DD',
  'home.toast.range.startTime': 'Wektu wiwitan kudu nganggo format HH:mm:ss',
  'home.toast.range.endTime': 'Wektu pungkasan kudu nganggo format HH:mm:ss',
  'home.toast.range.missingEnd': 'Isinen wektu pungkasan',
  'home.toast.range.startAfterEnd': 'Wektu wiwitan ora kena sawisé wektu pungkasan',
  'home.toast.channelsFailed': {
    other: '{count} kanal gagal diekspor',
  },
  'home.toast.done': {
    other: 'Ekspor rampung: {count} berkas',
  },
  'home.toast.cancelled': 'Ekspor dibatalaké: berkas kanal sing wis rampung tetep disimpen',
  // home.adv
  'home.adv.partitionCount': {
    other: 'Pérang saben {count} pesen',
  },
  'home.adv.partitionSize': 'Pérang saben {value}',
  'home.adv.filter': 'Aturan filter',
  'home.adv.reverse': 'Urutan kuwalik',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Undhuh media',
  'home.adv.reuse': 'Anggo manèh media',
  'home.adv.locale': 'Lokal {value}',
  'home.adv.utc': 'Normalisasi UTC',
  'home.adv.thread': 'Utas {value}',
  'home.adv.assetsDir': 'Direktori media dhéwé',
  'home.adv.none': 'Ora ana',
  // account
  'account.title': 'Akun Discord',
  'account.tab.user': 'Token Pangguna',
  'account.tab.bot': 'Token Bot',
  'account.token.placeholder': 'Tempelaké Token',
  'account.token.hint.user':
    'Token pangguna bisa maca kabèh server sing panjenengan gabungi (manut Katemtuan Layanan Discord).',
  'account.token.hint.bot':
    'Token bot mung bisa maca server sing wis menèhi idin marang bot kasebut, diatur déning admin server.',
  'account.token.help.title': 'Ora ngerti carané éntuk Token?',
  'account.token.user.steps':
    '<b>Token Pangguna</b>\n' +
    '1. Bukak <a href="https://discord.com/app">aplikasi web Discord</a> ing browser lan mlebu\n' +
    '2. Pencet <b>F12</b>, pindhah menyang tab <b>Network</b> (Jaringan) banjur muat ulang kaca\n' +
    '3. Klik panjalukan apa waé menyang <code>/api/v9/…</code>, bukak <b>Request Headers</b> (Header Panjalukan) lan salin nilai <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token Bot</b>\n' +
    '1. Bukak <a href="https://discord.com/developers/applications">Discord Developer Portal</a> lan gawé utawa pilih aplikasi\n' +
    '2. Menyang <b>Bot</b> → <b>Reset Token</b> lan salin token (mung ditampilaké sepisan)\n' +
    '3. Uripaké <b>Message Content Intent</b>, banjur undang bot nganggo <b>OAuth2 URL Generator</b> (cakupan <code>bot</code>; idin View Channels lan Read Message History)',
  'account.token.help.desc':
    'Ekstensi browser Quillbox ora butuh token babar pisan: langsung ngekspor saka tab Discord sing panjenengan wis mlebu, kabèh ing komputer panjenengan dhéwé.',
  'account.token.help.btn': 'Ekspor tanpa token (ekstensi browser)',
  'account.error.empty': 'Lebokaké Token',
  'account.error.invalid': 'Token ora sah',
  'account.ok.connected': 'Kasambung: {name}',
  'account.ok.disconnected': 'Sambungan dipedhot',
  'account.connected.current': 'Akun saiki:',
  'account.connected.loaded': '{guilds} · {channels} dimuat',
  'account.connected.serverCount': {
    other: '{count} server',
  },
  'account.connected.channelCount': {
    other: '{count} kanal',
  },
  'account.connected.disconnect': 'Pedhot',
  'account.connect': 'Sambung',
  'account.connecting': 'Lagi nyambung…',
  'account.close': 'Tutup',
  // drawer
  'drawer.aria': 'Pilih kanal sing arep diekspor',
  'snackbar.region': 'Kabar',
  'drawer.step1.title': 'Pilih server',
  'drawer.step1.selected': {
    other: '{count} kanal dipilih',
  },
  'drawer.step1.search': 'Golèki server…',
  'drawer.step1.noMatch': 'Ora ana server sing cocog',
  'drawer.step1.empty': 'Ora ana server sing kasedhiya',
  'drawer.step1.channelCount': {
    other: '{count} kanal',
  },
  'drawer.step1.tip': 'Pilih server dhisik, banjur pilih kanal ing njeroné.',
  'drawer.step1.done': 'Rampung ({count})',
  'drawer.step2.back': 'Bali menyang daftar server',
  'drawer.step2.title': 'Kanal',
  'drawer.step2.selected': {
    other: '{count} dipilih',
  },
  'drawer.step2.search': 'Golèki kanal…',
  'drawer.step2.noMatch': 'Ora ana kanal sing cocog',
  'drawer.step2.empty': 'Ora ana kanal sing bisa ditampilaké ing server iki',
  'drawer.step2.forum': '(forum, ora bisa diekspor)',
  'drawer.step2.tip': {
    other: '{name} · {count} dipilih ing server iki',
  },
  'drawer.step2.total': {
    other: 'Gunggungé {count} kanal dipilih',
  },
  'drawer.selectAll': 'Pilih kabèh',
  'drawer.deselectAll': 'Batal pilih kabèh',
  'drawer.selectAllOf': 'Pilih kabèh ing {name}',
  'drawer.dm': 'Pesen Langsung',
  // date
  'date.picker': 'Pilih tanggal',
  'date.prevMonth': 'Sasi sadurungé',
  'date.nextMonth': 'Sasi sabanjuré',
  'date.hint': 'Pilih tanggal',
  'date.hintRange': 'Pilih tanggal liyané minangka pungkasan',
  'date.hintTime': 'Pilih tanggal lan wektu',
  'date.today': 'Dina iki',
  'date.now': 'Saiki',
  'date.hour': 'j',
  'date.minute': 'm',
  'date.second': 'd',
  'date.aria': 'Pamilih tanggal',
  'date.timePicker': 'Pilih wektu sing arep diowahi',
  'date.label.time': 'Wektu',
  'date.label.hour': 'Jam',
  'date.label.minute': 'Menit',
  'date.label.second': 'Detik',
  'date.label.start': 'Wiwitan',
  'date.label.end': 'Pungkasan',
  'date.label.startTime': 'Wektu wiwitan',
  'date.label.endTime': 'Wektu pungkasan',
  'date.week.0': 'Sen',
  'date.week.1': 'Sel',
  'date.week.2': 'Rab',
  'date.week.3': 'Kem',
  'date.week.4': 'Jem',
  'date.week.5': 'Set',
  'date.week.6': 'Min',
  // settings.account
  'settings.account.title': 'Akun Discord',
  'settings.account.desc':
    'Token dianggo kanggo maca kanal lan pesen. Disimpen ing komputer iki utawa ora, panjenengan sing nemtokaké.',
  'settings.account.status': 'Status sambungan',
  'settings.account.connected': '● Kasambung · {name}',
  'settings.account.disconnected': '○ Durung kasambung',
  'settings.account.tokenType': 'Jinis token',
  'settings.account.tokenType.hint.user': 'Bisa maca kabèh server sing panjenengan gabungi',
  'settings.account.tokenType.hint.bot': 'Mung bisa maca server sing menèhi idin',
  'settings.account.remember': 'Élingi token',
  'settings.account.remember.hint': 'Yèn dipatèni, mung disimpen sajrone aplikasi mlaku saiki',
  'settings.account.actions': 'Tumindak',
  'settings.account.change': 'Ganti akun',
  'settings.account.clear': 'Busak kredensial',
  'settings.account.cleared': 'Kredensial lokal wis dibusak',
  // settings.export
  'settings.export.title': 'Setelan ekspor',
  'settings.export.desc':
    'Setelan iki cocog karo saklar CLI Logwright. Ing Ngarep panjenengan bisa ngganti kanal, wektu lan format kanthi cepet; liyané ana ing kéné.',
  // settings.scope
  'settings.scope.title': 'Cakupan',
  'settings.scope.desc': 'Pilih kanal lan utas sing arep diekspor',
  'settings.scope.label': 'Cakupan ekspor',
  'settings.scope.hint':
    'Klik kertu kanal ing Ngarep, pilih server, banjur pilih kanal ing njeroné. Cacahé ditampilaké ing kéné.',
  'settings.scope.selected': 'Kanal sing dipilih',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Pilih →',
  'settings.scope.manual': 'ID manual',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Kosongna kanggo nganggo kanal sing dicenthang ing ndhuwur. <b>ID kategori</b> dijembaraké dadi kabèh kanal ing kategori kasebut; pisahna pirang-pirang ID nganggo koma.',
  'settings.scope.manual.notIds': {
    other: '{text} dudu ID kanal',
  },
  // settings.output
  'settings.output.title': 'Asil',
  'settings.output.desc': 'Jalur asil · pamérangan · format',
  'settings.output.path': 'Jalur asil baku',
  'settings.output.path.hint':
    'Jalur menyang berkas utawa direktori asil. Yèn arupa direktori, jeneng berkas digawé otomatis. Variabel cithakan:',
  'settings.output.partition': 'Pamérangan',
  'settings.output.partition.none': 'Ora ana',
  'settings.output.partition.count': 'Miturut cacah pesen',
  'settings.output.partition.size': 'Miturut ukuran berkas',
  'settings.output.partition.hint':
    'Kanggo ukuran anggonen satuan kaya 10mb / 500kb; kanggo cacah anggonen angka biasa.',
  'settings.output.format': 'Format baku',
  'settings.output.format.hint':
    'Ngganti format ing Ngarep bakal ngungkuli format baku iki; nalika aplikasi dibukak manèh, bali menyang format iki.',
  // settings.filter
  'settings.filter.title': 'Filter',
  'settings.filter.desc': 'Nyaring lan ngurutaké pesen',
  'settings.filter.label': 'Filter pesen',
  'settings.filter.placeholder': 'Kosong = ora disaring',
  'settings.filter.hint':
    'Nganggo sintaksis filter pesen Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> lan <code>has:</code>, ing ngendi <code>has:</code> nampa link, embed, file, video, image, sound, pin utawa invite.',
  'settings.filter.cheat': 'Contoh cepet',
  'settings.filter.cheat1': 'Mung gambar saka wong tartamtu',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Kajaba bot',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Ana lampiran utawa pranala',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Nglompokaké',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Frasa persis',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Urutan kuwalik',
  'settings.filter.reverse.hint': 'Sing paling anyar ditulis dhisik',
  'settings.filter.markdown': 'Format minangka Markdown',
  // settings.media
  'settings.media.title': 'Media',
  'settings.media.desc': 'Ngundhuh lan nganggo manèh lampiran',
  'settings.media.download': 'Undhuh media',
  'settings.media.download.hint': 'Gambar lan lampiran ing obrolan diundhuh menyang komputer',
  'settings.media.reuse': 'Anggo manèh media',
  'settings.media.dir': 'Direktori media',
  'settings.media.dir.placeholder': 'Kosong = dijupuk saka jalur asil',
  'settings.media.reuse.hint.on': 'Berkas sing wis diundhuh ora dijaluk manèh',
  'settings.media.reuse.hint.off': 'Uripaké "Undhuh media" dhisik',
  'settings.media.reuse.needDownload': 'Uripaké "Undhuh media" dhisik',
  // settings.ui
  'settings.ui.title': 'Antarmuka lan tampilan',
  'settings.ui.desc': 'Mung kanggo tampilan; ora ngowahi isi sing diekspor.',
  'settings.ui.theme': 'Téma',
  'settings.ui.theme.light': 'Padhang',
  'settings.ui.theme.dark': 'Peteng',
  'settings.ui.theme.system': 'Manut sistem',
  'settings.ui.language': 'Basa antarmuka',
  'settings.ui.language.system': 'Manut sistem',
  'settings.ui.language.hint':
    'Tansah manut basa sistem saben-saben owah; yèn ora bisa ditemtokaké, nganggo basa Inggris.',
  // settings.content
  'settings.content.title': 'Isi lan zona wektu',
  'settings.content.desc':
    'Mangaruhi carané wektu lan isi ditampilaké ing berkas ekspor, ora gumantung marang basa antarmuka.',
  'settings.content.locale': 'Lokal',
  'settings.content.locale.system': 'Manut sistem',
  'settings.content.locale.hint': 'Mangaruhi format tanggal / angka ing berkas ekspor',
  'settings.content.utc': 'Normalisasi UTC',
  'settings.content.utc.hint': 'Owahi kabèh wektu dadi UTC',
  'settings.content.thread': 'Kalebu utas',
  'settings.content.thread.none': 'Ora ana',
  'settings.content.thread.active': 'Mung sing aktif',
  'settings.content.thread.all': 'Kabèh',
  'settings.content.thread.hint':
    'Utas butuh panjalukan API tambahan mula luwih alon; utas ing kanal Forum dijupuk dhéwé',
  // settings.network
  'settings.network.title': 'Jaringan lan konkurensi',
  'settings.network.desc': 'Ngatur laju panjalukan lan paralelisme — yèn kedhuwuren bisa kena watesan laju Discord.',
  'settings.network.rate': 'Strategi watesan laju',
  'settings.network.rate.optimal': 'Standar',
  'settings.network.rate.optimal.hint': 'Manut saben header watesan laju saka Discord (paling aman, baku)',
  'settings.network.rate.burst': 'Longgar',
  'settings.network.rate.burst.hint':
    'Mung manut watesan saran kanggo token pangguna; token bot mlaku tanpa watesan (429 tetep dijajal manèh)',
  'settings.network.rate.disabled': 'Agrésif',
  'settings.network.rate.disabled.hint': 'Ora nggubris watesan laju babar pisan — paling cepet, nanging bisa kena 429',
  'settings.network.parallel': 'Kanal paralel',
  'settings.network.parallel.hint': 'Cacah kanal sing diekspor bebarengan, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Sistem',
  'settings.network.proxy.none': 'Ora ana',
  'settings.network.proxy.custom': 'Kustom',
  'settings.network.proxy.hint.system':
    'Nganggo setelan proxy desktop, utawa variabel lingkungan http_proxy lan https_proxy',
  'settings.network.proxy.hint.none': 'Nyambung langsung, tanpa proxy',
  'settings.network.proxy.hint.custom': 'Saben panjaluk liwat proxy iki; HTTPS nembus minangka trowongan',
  'settings.network.proxy.address': 'Alamat proxy',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// utawa socks5h:// (proxy sing nerjemahaké jeneng host), banjur host:port',
  'settings.network.proxy.invalid':
    'Dudu alamat proxy: wiwiti nganggo http://, https://, socks5:// utawa socks5h:// lan sebutna host',
  'settings.network.proxy.username': 'Jeneng panganggo',
  'settings.network.proxy.password': 'Tembung sandhi',
  'settings.network.proxy.credentials.hint':
    'Opsional. Tembung sandhi disimpen ing gantungan kunci sistem, ora tau ing berkas setelan',
  // settings.advanced
  'settings.advanced.title': 'Lanjutan',
  'settings.advanced.desc': 'Diagnostik lan babagan aplikasi.',
  'settings.advanced.summary': 'Pilihan lanjutan sing aktif',
  'settings.advanced.diagnostics': 'Diagnostik jaringan',
  'settings.advanced.check': 'Priksa sambungan',
  'settings.advanced.checking': 'Lagi mriksa…',
  'settings.advanced.logs': 'Bukak direktori log',
  'settings.advanced.copy': 'Salin diagnostik',
  'settings.advanced.copied': 'Diagnostik wis disalin menyang papan klip',
  'settings.advanced.copyFailed': 'Gagal nyalin',
  'settings.advanced.connResult': 'Asil priksa sambungan',
  'settings.advanced.connNote':
    'Yèn éntri Discord nuduhaké “network unreachable” (jaringan ora bisa digayuh), komputer iki ora bisa tekan Discord (proxy / firewall / blokir wilayah) — iki dudu masalah aplikasi.',
  'settings.advanced.viaProxy': 'liwat {proxy}',
  // settings.about
  'settings.about.title': 'Babagan',
  'settings.about.desc': 'Info versi lan carané éntuk versi paling anyar.',
  'settings.about.version': 'Versi saiki',
  'settings.about.download': 'Éntuk versi paling anyar',
  'settings.about.download.btn': 'Menyang kaca undhuhan',
  'settings.about.download.hint': 'Yèn nganyari otomatis ora kasedhiya, jupuk versi paling anyar saka kaca undhuhan',
  'settings.about.downloadFailed': 'Ora bisa mbukak kaca undhuhan',
  'settings.about.update': 'Nganyari',
  'settings.about.update.btn': 'Priksa nganyari',
  'settings.about.update.hint': 'Dipriksa otomatis nalika aplikasi dibukak',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Ora bisa mbukak pamilih berkas',
  'settings.toast.cannotOpenLog': 'Ora bisa mbukak direktori log',
  'settings.toast.cannotOpenLogWhy': 'Folder log ora bisa dibukak: {reason}. Bukaken folder kuwi ing pangatur berkas.',
  // help.faq
  'help.faq.title': 'Pitakonan umum',
  'help.faq.desc': 'Klik pitakonan kanggo mbukak wangsulané.',
  'help.faq.connect.q': 'Piyé carané nyambungaké akun Discord?',
  'help.faq.connect.a':
    'Klik tombol akun ing pojok tengen ndhuwur lan tempelaké token panjenengan ing dialog. Token pangguna lan token bot asalé saka panggonan sing béda.\n\n' +
    'Token Pangguna:\n' +
    '1. Bukak aplikasi web Discord ing browser lan mlebu\n' +
    '2. Pencet F12 → tab Network (Jaringan) → muat ulang kaca\n' +
    '3. Golèki panjalukan /api/v9/ apa waé lan salin nilai header authorization-é\n\n' +
    'Token Bot:\n' +
    '1. Gawé aplikasi ing Discord Developer Portal\n' +
    '2. Bot → Reset Token → salin (mung ditampilaké sepisan)\n' +
    '3. Undang bot menyang server panjenengan nganggo OAuth2 URL Generator\n\n' +
    'Ekstensi browser Quillbox nuntun panjenengan langkah saben langkah: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Apa tokenku aman?',
  'help.faq.token-safety.a':
    'Token sejatiné kredensial mlebu panjenengan — aja pisan-pisan diwènèhaké marang sapa waé.\n\n' +
    'Aplikasi iki ora tau ngirim token panjenengan menyang server liya kajaba Discord. Panjenengan bisa matèni "Élingi token" ing Setelan → Akun Discord supaya kredensial mung ana sajrone aplikasi mlaku saiki.\n\n' +
    'Yèn panjenengan curiga token bocor, enggal busak otorisasiné ing Discord → Setelan → Piranti.',
  'help.faq.output-path.q': 'Apa tegesé %C lan %G ing jalur asil?',
  'help.faq.output-path.a':
    'Iki variabel cithakan jalur, sing diganti karo nilai sejatiné nalika ngekspor:\n\n' +
    '%C jeneng kanal      %c ID kanal            %T jeneng kategori   %t ID kategori\n' +
    '%G jeneng server     %g ID server           %P urutan kategori   %p urutan kanal\n' +
    '%a tanggal wiwitan   %b tanggal pungkasan   %d dina iki          %% tandha % apa anané\n\n' +
    'Yèn ngekspor pirang-pirang kanal, jalur kudu arupa direktori (tanpa ekstensi — aplikasi sing nggawé jeneng berkasé) utawa ngemot variabel saben kanal kaya %C — yèn ora, kabèh kanal nulis menyang berkas sing padha lan padha nimpa.',
  'help.faq.format.q': 'Format ekspor apa waé sing didhukung?',
  'help.faq.format.a':
    'Limang format, padha persis karo Logwright:\n\n' +
    'Text           teks biasa, paling trep kanggo diwaca cepet\n' +
    'HTML (Dark)    kaca web téma peteng kanthi tampilan Markdown\n' +
    'HTML (Light)   kaca web téma padhang\n' +
    'CSV            tabel, gampang dianggo ing Excel / Numbers\n' +
    'JSON           data terstruktur, cocog kanggo diolah luwih lanjut\n\n' +
    'HTML asil ekspor bisa langsung dibukak ing browser, gambar lan emoji ditampilaké langsung utawa arupa pranala.',
  'help.faq.troubleshoot.q': 'Kepriyé yèn ekspor gagal?',
  'help.faq.troubleshoot.a':
    'Priksa siji-siji miturut urutan iki:\n\n' +
    '1. Apa token wis kedaluwarsa — salin token sing anyar\n' +
    '2. Apa akun nduwé idin maca kanal kasebut — token bot kudu diundang lan diwènèhi akses\n' +
    '3. Apa rentang wektuné mathuk — wektu pungkasan kudu sawisé wektu wiwitan\n' +
    '4. Apa ruang disk cukup — ngundhuh media butuh ruang akèh\n\n' +
    'Yèn isih gagal, klik "Salin diagnostik" ing Setelan → Lanjutan lan kirimaké asilé marang kita.',
  // help.token
  'help.token.title': 'Éntuk token Discord panjenengan',
  'help.token.desc':
    'Token pangguna lan token bot dijupuk kanthi cara sing béda babar pisan — pilih sing panjenengan butuhaké. Ora gelem ngurusi token? Ekstensi browser bisa ngekspor tanpa token.',
  'help.token.user.title': 'Token Pangguna',
  'help.token.user.step1': 'Bukak aplikasi web Discord ing browser lan mlebu',
  'help.token.user.step2': 'Pencet F12 → tab Network (Jaringan) → muat ulang kaca',
  'help.token.user.step3':
    'Salin header authorization saka panjalukan /api/v9/ apa waé, banjur tempelaké ing dialog akun',
  'help.token.bot.title': 'Token Bot',
  'help.token.bot.step1': 'Gawé aplikasi ing Discord Developer Portal',
  'help.token.bot.step2': 'Bot → Reset Token → salin (mung ditampilaké sepisan)',
  'help.token.bot.step3': 'Undang bot menyang server panjenengan, banjur tempelaké token ing dialog akun',
  'help.token.btn': 'Ekspor tanpa token (ekstensi browser)',
  'help.token.note':
    'Ekstensi browser ora butuh token: maca tab Discord sing panjenengan wis mlebu lan ngekspor kabèh ing komputer dhéwé.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Miwiti',
  'help.start.desc': 'Telung langkah kanggo ekspor sing kapisan.',
  'help.start.step1': 'Sambungaké akun',
  'help.start.step1d': 'Klik tombol akun ing pojok tengen ndhuwur lan tempelaké token Discord panjenengan',
  'help.start.step2': 'Pilih kanal',
  'help.start.step2d':
    'Klik kertu kanal ing Ngarep, pilih server, banjur centhang kanalé; rentang wektu nduwé pilihan cepet',
  'help.start.step3': 'Ekspor',
  'help.start.step3d':
    'Priksa panggonan asil lan formaté, banjur klik Ekspor. Sawisé rampung, berkasé bisa langsung ditampilaké.',
  'help.start.link1': 'Carané nyambung?',
  'help.start.link2': 'Variabel jalur',
  'help.start.link3': 'Bandhingan format',
  // help.more
  'help.more.title': 'Butuh pitulung liyané?',
  'help.more.desc': 'Nemu kaluputan utawa kepéngin fitur anyar? Kabarana kita.',
  'help.more.settings': 'Bukak setelan kanggo ndandani masalah',
  'help.more.site': 'Bukak situs web Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — Pangripta Piranti Discord Profesional. 👉 Piranti Liyané',
  // app
  'app.autoConnect.failed': 'Sambungan otomatis gagal: {error}',
  // settings.diag
  'settings.diag.failed': 'Priksa gagal',
  'settings.diag.tokenUnset': '(durung disetel)',
  'settings.diag.rangeUnlimited': 'tanpa watesan',
  // update
  'update.available': 'Versi {version} wis kasedhiya',
  'update.install': 'Anyari',
  'update.downloading': 'Lagi ngundhuh nganyari…',
  'update.none': 'Panjenengan wis nganggo versi paling anyar',
  'update.checking': 'Lagi mriksa nganyari…',
  'update.failed': 'Nganyari gagal',
  'update.checkFailed': 'Ora bisa mriksa nganyari: {reason}',
  'update.installedRestartLater': 'Nganyari wis dipasang — bukak ulang aplikasi sawisé ekspor rampung',
  'update.packageManager': 'Dipasang déning pangatur paket sistem — anyaraken Quillbox liwat iku',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys: progress lines,
  // warnings and errors that reach the interface.
  'account.emptyToken': 'Lebokaké token.',
  'listing.serverUnreachable': 'Server {id} ora bisa diwaca: {message}',
  'listing.directMessagesUnreachable': 'Pesen langsung ora bisa diwaca: {message}',
  'status.invalidToken': 'Token ora sah utawa wis kedaluwarsa.',
  'status.noAccess': 'Ora ana akses menyang sumber iki.',
  'status.notFound': 'Ora ketemu.',
  'status.rateLimited': 'Panjalukan kakèhan: kena watesan laju.',
  'status.serviceError': 'Layanan Discord kaluputan ({status}).',
  'status.requestFailedWithDetail': 'Panjalukan gagal: {detail}',
  'status.requestFailed': 'Panjalukan gagal ({status}).',
  'discovery.channelUnreachable': 'Kanal {id} ora bisa diwaca: {message}',
  'discovery.categoryOutsideServer': 'Kategori {id} ora ana ing server lan ora bisa dijembaraké',
  'discovery.categoryWithoutChannels': 'Kategori {name} ora nduwé kanal sing bisa diekspor',
  'discovery.forumNotExportable':
    'Forum {name} dhéwé ora bisa diekspor (uripaké "Kalebu utas" kanggo ngekspor kiriman-kirimané)',
  'discovery.notAnId': '“{text}” dudu ID kanal, mula dilewati',
  'run.nothingToExport': 'Ora ana kanal sing arep diekspor.',
  'run.channelWithoutMessages': '{channel}: ora ana pesen',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Lagi ngekspor {channel}',
  'run.retrying': 'sambungan pedhot, njajal manèh {attempt}/{max}',
  'run.retryingServerError': 'layanan kaluputan, njajal manèh {attempt}/{max}',
  'run.rateLimited': 'kena watesan laju, ngenteni {seconds} detik',
  'run.engineReturnedNothing': 'Ekspor gagal: mesin ora ngasilaké apa-apa',
  'run.outputPathMissing': 'Setel jalur asil dhisik.',
  'run.outputPathOverwrites':
    'Yèn pirang-pirang kanal diekspor, jalur asil kudu arupa folder utawa ngemot variabel kanal kaya %C; yèn ora, kanal-kanal padha nimpa siji lan sijiné.',
  'run.mediaDownloadsFailed': {
    other: '{count} berkas media ora bisa diundhuh; pranalané tetep tumuju menyang alamat online: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    other:
      '{count} berkas media ora bisa diundhuh; pranalané tetep tumuju menyang alamat online: {files} lan {more} liyané',
  },
  'run.lookupsFailed': {
    other:
      '{channel}: {count} panggolèkan gagal; jeneng anggota, werna peran, pangguna réaksi utawa undangan bisa uga ilang',
  },
  'run.recordsSkipped': {
    other: '{channel}: {count} cathetan sing dudu pesen (utawa ora nduwé ID) dilewati',
  },
  'run.outputPathShared':
    '{channel}: kanal liya ing ekspor iki tumuju menyang berkas sing padha; kanal iki ditulis menyang {path}',
  'run.outputRenamed':
    '{channel}: berkas kanthi jeneng kuwi wis ana lan tetep disimpen; ekspor iki ditulis menyang {path}',
  'run.upToDate': '{channel}: wis paling anyar, ora ana sing anyar',
  'run.archiveMismatch':
    'arsip ing folder iki ditulis nganggo {option} {archived}, déné ekspor iki njaluk {asked}; gunakaké opsi sing padha, utawa ekspor menyang folder liya kanggo miwiti arsip anyar',
  'run.archiveBusy': 'Ekspor liyané lagi nganyari arsip ing {path}; coba manèh yèn ekspor kuwi wis rampung',
  'run.archiveUnreadable': 'Cathetan arsip {path} ora bisa diwaca: {message}',
  'run.archiveNeedsFolder': 'Kanggo nganyari arsip, jalur asil kudu arupa folder utawa cithakan',
  'run.archiveForwardOnly': 'Arsip dianyari wiwit saka pesen sing paling lawas: patènana urutan kuwalik',
  'job.timeError': 'Wektu ekspor ora trep.',
  'job.endBeforeStart': 'Wektu pungkasan kudu sawisé wektu wiwitan.',
  'job.tokenRefused': 'Token otèntikasi ora sah.',
  'job.channelAccessMissing': 'Ora nduwé akses menyang kanal iki.',
  'job.channelNotFound': 'Kanal kanthi ID kasebut ora ketemu.',
  'job.channelInfoFailed': 'Gagal njupuk info kanal',
  'job.apiError': 'Kaluputan Discord API: {status}',
  'job.pagingStalled': 'Kaca pesen ora maju: layanan mbaleni kaca utawa mundur.',
  'job.exportFailed': 'Ekspor gagal',
  'job.exportFailedWithReason': 'Ekspor gagal: {reason}',
  'job.exportCancelled': 'Ekspor dibatalaké.',
  'job.filterInvalid': 'Ekspresi filter ora sah: {message}',
  'filter.unparsable': 'Ekspresi filter ora bisa diwaca wiwit saka kéné: {message}',
  'file.createFolderFailed': 'Ora bisa nggawé folder ({path}): {message}',
  'file.writeFailed': 'Ora bisa nulis berkas ({path}): {message}',
  'file.downloadFailedStatus': 'Ngundhuh gagal: HTTP {status}',
  'request.refusedHost': 'Panjalukan ditolak, host ora diidini: {url}',
  'request.badMethod': 'Metode HTTP ora sah',
  'request.sendFailed': 'Panjalukan jaringan gagal: {message}',
  'request.bodyReadFailed': 'Gagal maca wangsulan: {message}',
  'request.bodyUndecodable': 'Isi panjalukan ora bisa didekode: {message}',
  'request.clientFailed': 'Ora bisa nyiapaké klien HTTP: {message}',
  'request.proxyUnreachable': 'Proxy {proxy} ora bisa digayuh: {message}',
  'request.proxyRefused': 'Proxy {proxy} nolak panjaluk: {message}',
  'request.proxyCredentials': 'Proxy {proxy} njaluk kredensial liyane: {message}',
  'diag.reachable': 'bisa digayuh (HTTP {status})',
  'diag.timedOut': 'wektuné entèk (jaringan ora bisa digayuh)',
  'diag.refused': 'sambungan ditolak (jaringan ora bisa digayuh)',
  'file.writeRefusedNul': 'Ora bisa nulis berkas: dalané ngemot karakter NUL',
  'file.pathRefusedNul': 'Dalan ora sah: ngemot karakter NUL',
  'file.listRefusedNul': 'Ora bisa maca folder: dalané ngemot karakter NUL',
  'file.pathNotAbsolute': 'Dudu dalan absolut: {path}',
  'file.listFailed': 'Ora bisa maca folder ({path}): {message}',
  'file.downloadFailed': 'Ngundhuh gagal ({url}): {message}',
  'file.downloadReadFailed': 'Ora bisa maca asil undhuhan ({url}): {message}',
  'file.downloadFailedHttp': 'Ngundhuh gagal ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Ora bisa mbukak folder: {message}',
  'file.pickerTitle': 'Pilih panggonan kanggo nyimpen',
  'file.pickerFailed': 'Ora bisa mbukak pamilih berkas: {message}',
  'settingsFile.readFailed': 'Ora bisa maca setelan: {message}',
  'settingsFile.parseFailed': 'Ora bisa ngurai setelan: {message}',
  'settingsFile.writeFailed': 'Ora bisa nulis setelan: {message}',
  'settingsFile.createFolderFailed': 'Ora bisa nggawé folder setelan: {message}',
  'command.notFound': 'prentah {name} ora ditemokaké',
  'command.argsNotMap': 'argumèn ora sah kanggo prentah `{name}`: jinis ora sah: {kind}, kuduné obyek',
  'command.argMissing': 'argumèn `{key}` ora sah kanggo prentah `{name}`: prentah {name} ora duwé kunci wajib {key}',
  'command.argWrongType': 'argumèn `{key}` ora sah kanggo prentah `{name}`: jinis ora sah: {kind}, kuduné {expected}',
  'command.argInvalid': 'argumèn `{key}` ora sah kanggo prentah `{name}`: {problem}',
  'command.failed': 'prentah {name} gagal',
  'command.invalidCall': 'panggilan ora sah: {message}',
  'command.callNotText': 'panggilan ora sah: pesené kudu teks JSON saka panggilan',
  'command.noName': 'panggilan ora sah: ora ana jeneng prentah',
  'window.closing': 'jendhelané lagi ditutup',
  'window.noPanel': 'ora ana jendhela kanggo nuduhaké panel',
  'serve.cannotListen': 'ora bisa ngrungokaké ing 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'ora ana ekspor {id} saka kaca iki',
  'engine.noAccount': 'ora ana akun sing kasambung ing kaca iki',
  'engine.unknownTokenType': 'jinis token ora dikenal "{type}"',
  'engine.invalidRequest': 'panjaluk ekspor ora sah: {reason}',
  'updater.checkFailed': 'mriksa nganyari gagal: {message}',
  'updater.failed': 'nganyari gagal: {message}',
  'updater.notFound': 'nganyari {version} ora ditemokaké',
  'updater.relaunchFailed': 'miwiti manèh gagal',
  'updater.notWebAddress': 'dudu alamat wèb: {url}',
  description: '{description}',
};

export default jv;
