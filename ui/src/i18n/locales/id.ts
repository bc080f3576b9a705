// Indonesian.
import type { Messages } from './en';

const id: Messages = {
  // common
  'common.cancel': 'Batal',
  'common.close': 'Tutup',
  'common.browse': 'Telusuri…',
  'common.edit': 'Edit →',
  'common.browseFailed': 'Tidak dapat membuka pemilih file',
  'common.exportFailed': 'Ekspor gagal',
  'common.pickOutputFile': 'Pilih file output',
  'common.pickAssetsDir': 'Pilih folder media',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'Pilih folder keluaran',
  'common.browseFailedWhy': 'Pemilih file tidak dapat dibuka: {reason}. Ketik jalurnya di kolom sebagai gantinya.',
  // nav
  'nav.home': 'Beranda',
  'nav.help': 'Bantuan',
  'nav.settings': 'Pengaturan',
  'nav.main': 'Navigasi utama',
  // header
  'header.account': 'Akun: {value}',
  'header.account.title': 'Kelola akun',
  'header.account.connected': 'Tidak terhubung',
  'header.account.name': 'akun',
  'header.help': 'Bantuan',
  // home.empty
  'home.empty.title': 'Belum terhubung ke Discord',
  'home.empty.action': 'Hubungkan akun',
  'home.empty.desc': 'Klik tombol akun di kanan atas, tempel Token Anda untuk terhubung, lalu mulai mengekspor.',
  // home.channel
  'home.channel.none': 'Belum ada saluran yang dipilih',
  'home.channel.manual': {
    other: '{count} saluran ditentukan secara manual',
  },
  'home.channel.manualIds': {
    other: '{count} ID saluran ditentukan secara manual',
  },
  'home.channel.pick': 'Klik untuk memilih saluran yang akan diekspor',
  'home.channel.extra': ' + {count} manual',
  'home.channel.multi': {
    other: '{count} saluran dipilih{extra} · ekspor paralel',
  },
  // home.range
  'home.range.label': '⏱ Rentang waktu',
  'home.range.presets': 'Preset rentang waktu',
  'home.range.1d': '24 jam terakhir',
  'home.range.7d': '7 hari terakhir',
  'home.range.30d': '30 hari terakhir',
  'home.range.month': 'Bulan ini',
  'home.range.year': 'Tahun ini',
  'home.range.all': 'Seluruh riwayat',
  'home.range.custom': 'Kustom',
  'home.range.start': 'Dari',
  'home.range.end': 'Sampai',
  'home.range.startDate': 'Tanggal mulai',
  'home.range.startTime': 'Waktu mulai',
  'home.range.endDate': 'Tanggal selesai',
  'home.range.endTime': 'Waktu selesai',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Lokasi output',
  'home.output.vars': 'Variabel templat',
  'home.output.vars.title': 'Tampilkan variabel templat jalur',
  'home.output.path': 'Jalur output',
  'home.output.remember': 'Ingat',
  'home.output.modeDir': 'Mode direktori: setiap saluran disimpan sebagai file tersendiri, dengan nama otomatis.',
  'home.output.modeFile': 'Mode file: jalur digunakan apa adanya; %C / %G diganti untuk tiap saluran.',
  'home.output.update': 'Perbarui arsip di folder ini',
  'home.output.updateHint':
    'Hanya mengekspor pesan setelah pesan terakhir yang sudah ada di folder ini, ke file baru di samping file sebelumnya. Pesan yang diedit atau dihapus setelah diarsipkan tetap seperti semula.',
  'home.output.vars.hint': 'Klik variabel untuk menyisipkannya di posisi kursor',
  'home.output.vars.collapse': 'Ciutkan',
  'home.output.vars.ruleTitle': 'Aturan',
  'home.output.vars.rule':
    'Saat mengekspor beberapa saluran, jalur boleh berupa <strong>direktori</strong> (tanpa ekstensi — aplikasi membuat nama filenya), atau berisi variabel seperti <strong>%C</strong> (satu file per saluran). Nama file tetap tanpa variabel akan membuat saluran saling menimpa.',
  'home.output.var.channelName': 'Nama saluran',
  'home.output.var.channelId': 'ID saluran',
  'home.output.var.categoryName': 'Nama kategori',
  'home.output.var.categoryId': 'ID kategori',
  'home.output.var.guildName': 'Nama server',
  'home.output.var.guildId': 'ID server',
  'home.output.var.categoryPos': 'Posisi kategori',
  'home.output.var.channelPos': 'Posisi saluran',
  'home.output.var.date': 'Tanggal',
  'home.output.var.startDate': 'Tanggal mulai',
  'home.output.var.endDate': 'Tanggal selesai',
  'home.output.var.literal': 'Tanda % apa adanya',
  // home.format
  'home.format.label': '📄 Format',
  'home.format.group': 'Format ekspor',
  // home.export
  'home.export.button': 'Ekspor',
  'home.export.running': 'Mengekspor…',
  'home.export.needAccount': 'Hubungkan akun Discord Anda terlebih dahulu',
  'home.export.needChannel': 'Pilih saluran yang akan diekspor terlebih dahulu',
  'home.export.done': {
    other: '✓ Ekspor selesai · {count} pesan ditulis',
  },
  'home.export.cancelledDone': {
    other: '⏹ Ekspor dibatalkan · {count} pesan ditulis',
  },
  'home.export.channelAdded': {
    other: '{channel}: {count} pesan baru ditambahkan',
  },
  'home.export.channelUpToDate': '{channel}: sudah terbaru',
  'home.export.locate': 'Tampilkan',
  'home.export.openFolder': 'Buka folder',
  'home.export.failed': {
    other: '{count} saluran gagal diekspor',
  },
  'home.export.warnings': {
    other: '{count} peringatan',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Mengekspor',
  'home.export.cancel': 'Batalkan ekspor',
  'home.export.cancelling': 'Membatalkan…',
  'home.export.wait.rateLimit': 'menunggu batas laju layanan · {seconds} dtk',
  'home.export.wait.serverError': 'galat layanan, mencoba lagi {attempt}/{max} · {seconds} dtk',
  'home.export.wait.lostConnection': 'koneksi terputus, mencoba lagi {attempt}/{max} · {seconds} dtk',
  'home.export.running.channels': 'Kanal yang sedang diekspor',
  'home.export.notWritten': 'Tidak ditulis: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Hubungkan akun Discord Anda terlebih dahulu',
  'home.toast.badRange': 'Format rentang waktu tidak valid',
  'home.toast.cannotOpenFolder': 'Tidak dapat membuka folder',
  'home.toast.cannotLocate': 'Tidak dapat menampilkan file',
  'home.toast.cannotLocateWhy': 'File tidak dapat ditampilkan: {reason}. Buka sendiri dari jalur yang ditampilkan.',
  'home.toast.cannotOpenFolderWhy': 'Folder tidak dapat dibuka: {reason}. Buka sendiri dari jalur yang ditampilkan.',
  'home.toast.pathFixed': 'Nama file tetap tanpa variabel — saluran akan saling menimpa',
  'home.toast.range.startDate': 'Tanggal mulai harus berformat YYYY/MM/DD',
  'home.toast.range.endDate': 'Tanggal selesai harus berformat YYYY/MM/DD',
  'home.toast.range.startTime': 'Waktu mulai harus berformat HH:mm:ss',
  'home.toast.range.endTime': 'Waktu selesai harus berformat HH:mm:ss',
  'home.toast.range.missingEnd': 'Isi waktu selesai',
  'home.toast.range.startAfterEnd': 'Waktu mulai tidak boleh setelah waktu selesai',
  'home.toast.channelsFailed': {
    other: '{count} saluran gagal diekspor',
  },
  'home.toast.done': {
    other: 'Ekspor selesai: {count} file',
  },
  'home.toast.cancelled': 'Ekspor dibatalkan: berkas kanal yang sudah selesai tetap disimpan',
  // home.adv
  'home.adv.partitionCount': {
    other: 'Pecah setiap {count} pesan',
  },
  'home.adv.partitionSize': 'Pecah per {value}',
  'home.adv.filter': 'Aturan filter',
  'home.adv.reverse': 'Urutan terbalik',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Unduh media',
  'home.adv.reuse': 'Gunakan ulang media',
  'home.adv.locale': 'Lokal {value}',
  'home.adv.utc': 'Normalisasi UTC',
  'home.adv.thread': 'Utas {value}',
  'home.adv.assetsDir': 'Direktori media kustom',
  'home.adv.none': 'Tidak ada',
  // account
  'account.title': 'Akun Discord',
  'account.tab.user': 'Token Pengguna',
  'account.tab.bot': 'Token Bot',
  'account.token.placeholder': 'Tempel Token',
  'account.token.hint.user':
    'Token pengguna dapat membaca semua server yang Anda ikuti (tunduk pada Ketentuan Layanan Discord).',
  'account.token.hint.bot':
    'Token bot hanya dapat membaca server yang telah mengizinkannya, sesuai pengaturan admin server.',
  'account.token.help.title': 'Tidak tahu cara mendapatkan Token?',
  'account.token.user.steps':
    '<b>Token Pengguna</b>\n' +
    '1. Buka <a href="https://discord.com/app">aplikasi web Discord</a> di browser dan masuk\n' +
    '2. Tekan <b>F12</b>, beralih ke tab <b>Network</b> (Jaringan), lalu muat ulang halaman\n' +
    '3. Klik permintaan apa saja ke <code>/api/v9/…</code>, buka <b>Request Headers</b> (Header Permintaan), lalu salin nilai <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token Bot</b>\n' +
    '1. Buka <a href="https://discord.com/developers/applications">Discord Developer Portal</a>, lalu buat atau pilih aplikasi\n' +
    '2. Buka <b>Bot</b> → <b>Reset Token</b> dan salin token (hanya ditampilkan sekali)\n' +
    '3. Aktifkan <b>Message Content Intent</b>, lalu undang bot dengan <b>OAuth2 URL Generator</b> (cakupan <code>bot</code>; izin View Channels dan Read Message History)',
  'account.token.help.desc':
    'Ekstensi browser Quillbox sama sekali tidak memerlukan token: ekstensi ini mengekspor langsung dari tab Discord tempat Anda masuk, sepenuhnya di komputer Anda.',
  'account.token.help.btn': 'Ekspor tanpa token (ekstensi browser)',
  'account.error.empty': 'Masukkan Token',
  'account.error.invalid': 'Token tidak valid',
  'account.ok.connected': 'Terhubung: {name}',
  'account.ok.disconnected': 'Terputus',
  'account.connected.current': 'Akun saat ini:',
  'account.connected.loaded': '{guilds} · {channels} dimuat',
  'account.connected.serverCount': {
    other: '{count} server',
  },
  'account.connected.channelCount': {
    other: '{count} saluran',
  },
  'account.connected.disconnect': 'Putuskan',
  'account.connect': 'Hubungkan',
  'account.connecting': 'Menghubungkan…',
  'account.close': 'Tutup',
  // drawer
  'drawer.aria': 'Pilih saluran yang akan diekspor',
  'snackbar.region': 'Notifikasi',
  'drawer.step1.title': 'Pilih server',
  'drawer.step1.selected': {
    other: '{count} saluran dipilih',
  },
  'drawer.step1.search': 'Cari server…',
  'drawer.step1.noMatch': 'Tidak ada server yang cocok',
  'drawer.step1.empty': 'Tidak ada server yang tersedia',
  'drawer.step1.channelCount': {
    other: '{count} saluran',
  },
  'drawer.step1.tip': 'Pilih server terlebih dahulu, lalu pilih saluran di dalamnya.',
  'drawer.step1.done': 'Selesai ({count})',
  'drawer.step2.back': 'Kembali ke daftar server',
  'drawer.step2.title': 'Saluran',
  'drawer.step2.selected': {
    other: '{count} dipilih',
  },
  'drawer.step2.search': 'Cari saluran…',
  'drawer.step2.noMatch': 'Tidak ada saluran yang cocok',
  'drawer.step2.empty': 'Tidak ada saluran untuk ditampilkan di server ini',
  'drawer.step2.forum': '(forum, tidak dapat diekspor)',
  'drawer.step2.tip': {
    other: '{name} · {count} dipilih di server ini',
  },
  'drawer.step2.total': {
    other: 'Total {count} saluran dipilih',
  },
  'drawer.selectAll': 'Pilih semua',
  'drawer.deselectAll': 'Batalkan semua pilihan',
  'drawer.selectAllOf': 'Pilih semua di {name}',
  'drawer.dm': 'Pesan Langsung',
  // date
  'date.picker': 'Pilih tanggal',
  'date.prevMonth': 'Bulan sebelumnya',
  'date.nextMonth': 'Bulan berikutnya',
  'date.hint': 'Pilih tanggal',
  'date.hintRange': 'Pilih tanggal lain sebagai akhir',
  'date.hintTime': 'Pilih tanggal dan waktu',
  'date.today': 'Hari ini',
  'date.now': 'Sekarang',
  'date.hour': 'j',
  'date.minute': 'm',
  'date.second': 'd',
  'date.aria': 'Pemilih tanggal',
  'date.timePicker': 'Pilih waktu yang akan diubah',
  'date.label.time': 'Waktu',
  'date.label.hour': 'Jam',
  'date.label.minute': 'Menit',
  'date.label.second': 'Detik',
  'date.label.start': 'Mulai',
  'date.label.end': 'Selesai',
  'date.label.startTime': 'Waktu mulai',
  'date.label.endTime': 'Waktu selesai',
  'date.week.0': 'Sen',
  'date.week.1': 'Sel',
  'date.week.2': 'Rab',
  'date.week.3': 'Kam',
  'date.week.4': 'Jum',
  'date.week.5': 'Sab',
  'date.week.6': 'Min',
  // settings.account
  'settings.account.title': 'Akun Discord',
  'settings.account.desc':
    'Token digunakan untuk membaca saluran dan pesan. Apakah token disimpan di komputer ini, Anda yang menentukan.',
  'settings.account.status': 'Status koneksi',
  'settings.account.connected': '● Terhubung · {name}',
  'settings.account.disconnected': '○ Tidak terhubung',
  'settings.account.tokenType': 'Jenis token',
  'settings.account.tokenType.hint.user': 'Dapat membaca semua server yang Anda ikuti',
  'settings.account.tokenType.hint.bot': 'Hanya dapat membaca server yang mengizinkannya',
  'settings.account.remember': 'Ingat token',
  'settings.account.remember.hint': 'Jika nonaktif, token hanya disimpan selama sesi ini',
  'settings.account.actions': 'Tindakan',
  'settings.account.change': 'Ganti akun',
  'settings.account.clear': 'Hapus kredensial',
  'settings.account.cleared': 'Kredensial lokal telah dihapus',
  // settings.export
  'settings.export.title': 'Pengaturan ekspor',
  'settings.export.desc':
    'Opsi ini sesuai dengan sakelar CLI Logwright. Di Beranda Anda dapat mengganti saluran, waktu, dan format dengan cepat; sisanya ada di sini.',
  // settings.scope
  'settings.scope.title': 'Cakupan',
  'settings.scope.desc': 'Pilih saluran dan utas yang akan diekspor',
  'settings.scope.label': 'Cakupan ekspor',
  'settings.scope.hint':
    'Klik kartu saluran di Beranda, pilih server, lalu pilih saluran di dalamnya. Jumlahnya ditampilkan di sini.',
  'settings.scope.selected': 'Saluran dipilih',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Pilih →',
  'settings.scope.manual': 'ID manual',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Biarkan kosong untuk memakai saluran yang dicentang di atas. <b>ID kategori</b> akan diperluas ke semua saluran dalam kategori tersebut; pisahkan beberapa ID dengan koma.',
  'settings.scope.manual.notIds': {
    other: '{text} bukan ID saluran',
  },
  // settings.output
  'settings.output.title': 'Output',
  'settings.output.desc': 'Jalur output · pemecahan · format',
  'settings.output.path': 'Jalur output default',
  'settings.output.path.hint':
    'Jalur ke file atau direktori output. Jika berupa direktori, nama file dibuat otomatis. Variabel templat:',
  'settings.output.partition': 'Pemecahan',
  'settings.output.partition.none': 'Tidak ada',
  'settings.output.partition.count': 'Berdasarkan jumlah pesan',
  'settings.output.partition.size': 'Berdasarkan ukuran file',
  'settings.output.partition.hint':
    'Untuk ukuran gunakan satuan seperti 10mb / 500kb; untuk jumlah gunakan angka biasa.',
  'settings.output.format': 'Format default',
  'settings.output.format.hint':
    'Mengganti format di Beranda akan menimpa default ini; saat aplikasi dibuka lagi, format kembali ke default.',
  // settings.filter
  'settings.filter.title': 'Filter',
  'settings.filter.desc': 'Pemfilteran dan urutan pesan',
  'settings.filter.label': 'Filter pesan',
  'settings.filter.placeholder': 'Kosong = tanpa filter',
  'settings.filter.hint':
    'Menggunakan sintaks filter pesan Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code>, dan <code>has:</code>, dengan <code>has:</code> menerima link, embed, file, video, image, sound, pin, atau invite.',
  'settings.filter.cheat': 'Contekan',
  'settings.filter.cheat1': 'Hanya gambar dari orang tertentu',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Kecualikan bot',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Memiliki lampiran atau tautan',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Pengelompokan',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Frasa persis',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Urutan terbalik',
  'settings.filter.reverse.hint': 'Tampilkan yang terbaru lebih dulu',
  'settings.filter.markdown': 'Format sebagai Markdown',
  // settings.media
  'settings.media.title': 'Media',
  'settings.media.desc': 'Unduhan dan penggunaan ulang lampiran',
  'settings.media.download': 'Unduh media',
  'settings.media.download.hint': 'Gambar dan lampiran dalam obrolan diunduh ke komputer',
  'settings.media.reuse': 'Gunakan ulang media',
  'settings.media.dir': 'Direktori media',
  'settings.media.dir.placeholder': 'Kosong = diturunkan dari jalur output',
  'settings.media.reuse.hint.on': 'File yang sudah diunduh tidak diminta lagi',
  'settings.media.reuse.hint.off': 'Aktifkan "Unduh media" terlebih dahulu',
  'settings.media.reuse.needDownload': 'Aktifkan "Unduh media" terlebih dahulu',
  // settings.ui
  'settings.ui.title': 'Antarmuka & tampilan',
  'settings.ui.desc': 'Hanya memengaruhi tampilan; tidak memengaruhi konten yang diekspor.',
  'settings.ui.theme': 'Tema',
  'settings.ui.theme.light': 'Terang',
  'settings.ui.theme.dark': 'Gelap',
  'settings.ui.theme.system': 'Ikuti sistem',
  'settings.ui.language': 'Bahasa antarmuka',
  'settings.ui.language.system': 'Ikuti sistem',
  'settings.ui.language.hint':
    'Mengikuti bahasa sistem setiap kali berubah; bahasa Inggris digunakan jika tidak dapat ditentukan.',
  // settings.content
  'settings.content.title': 'Konten & zona waktu',
  'settings.content.desc':
    'Memengaruhi cara waktu dan konten ditampilkan dalam file ekspor, terlepas dari bahasa antarmuka.',
  'settings.content.locale': 'Lokal',
  'settings.content.locale.system': 'Ikuti sistem',
  'settings.content.locale.hint': 'Memengaruhi format tanggal / angka dalam file ekspor',
  'settings.content.utc': 'Normalisasi UTC',
  'settings.content.utc.hint': 'Ubah semua waktu ke UTC',
  'settings.content.thread': 'Sertakan utas',
  'settings.content.thread.none': 'Tidak ada',
  'settings.content.thread.active': 'Hanya yang aktif',
  'settings.content.thread.all': 'Semua',
  'settings.content.thread.hint':
    'Utas memerlukan permintaan API tambahan sehingga lebih lambat; utas di saluran Forum diambil secara terpisah',
  // settings.network
  'settings.network.title': 'Jaringan & konkurensi',
  'settings.network.desc':
    'Mengatur laju permintaan dan paralelisme — terlalu tinggi dapat memicu pembatasan laju Discord.',
  'settings.network.rate': 'Strategi pembatasan laju',
  'settings.network.rate.optimal': 'Standar',
  'settings.network.rate.optimal.hint': 'Mematuhi setiap header pembatasan laju dari Discord (paling aman, default)',
  'settings.network.rate.burst': 'Longgar',
  'settings.network.rate.burst.hint':
    'Hanya mematuhi batas anjuran untuk token pengguna; token bot berjalan tanpa batas (429 tetap dicoba ulang)',
  'settings.network.rate.disabled': 'Agresif',
  'settings.network.rate.disabled.hint':
    'Mengabaikan pembatasan laju sepenuhnya — paling cepat, tetapi dapat memicu 429',
  'settings.network.parallel': 'Saluran paralel',
  'settings.network.parallel.hint': 'Jumlah saluran yang diekspor bersamaan, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Sistem',
  'settings.network.proxy.none': 'Tidak ada',
  'settings.network.proxy.custom': 'Kustom',
  'settings.network.proxy.hint.system':
    'Memakai pengaturan proxy desktop, atau variabel lingkungan http_proxy dan https_proxy',
  'settings.network.proxy.hint.none': 'Terhubung langsung, tanpa proxy',
  'settings.network.proxy.hint.custom': 'Setiap permintaan melewati proxy ini; HTTPS melintasinya sebagai terowongan',
  'settings.network.proxy.address': 'Alamat proxy',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// atau socks5h:// (proxy yang menerjemahkan nama host), lalu host:port',
  'settings.network.proxy.invalid':
    'Bukan alamat proxy: awali dengan http://, https://, socks5:// atau socks5h:// dan sebutkan host',
  'settings.network.proxy.username': 'Nama pengguna',
  'settings.network.proxy.password': 'Kata sandi',
  'settings.network.proxy.credentials.hint':
    'Opsional. Kata sandi disimpan di gantungan kunci sistem, tidak pernah di file pengaturan',
  // settings.advanced
  'settings.advanced.title': 'Lanjutan',
  'settings.advanced.desc': 'Diagnostik dan tentang.',
  'settings.advanced.summary': 'Opsi lanjutan yang aktif',
  'settings.advanced.diagnostics': 'Diagnostik jaringan',
  'settings.advanced.check': 'Periksa konektivitas',
  'settings.advanced.checking': 'Memeriksa…',
  'settings.advanced.logs': 'Buka direktori log',
  'settings.advanced.copy': 'Salin diagnostik',
  'settings.advanced.copied': 'Diagnostik disalin ke papan klip',
  'settings.advanced.copyFailed': 'Gagal menyalin',
  'settings.advanced.connResult': 'Hasil konektivitas',
  'settings.advanced.connNote':
    'Jika entri Discord menampilkan “network unreachable” (jaringan tidak terjangkau), komputer ini tidak dapat menjangkau Discord (proxy / firewall / blokir regional) — ini bukan masalah aplikasi.',
  'settings.advanced.viaProxy': 'melalui {proxy}',
  // settings.about
  'settings.about.title': 'Tentang',
  'settings.about.desc': 'Info versi dan cara mendapatkan versi terbaru.',
  'settings.about.version': 'Versi saat ini',
  'settings.about.download': 'Dapatkan versi terbaru',
  'settings.about.download.btn': 'Buka halaman unduhan',
  'settings.about.download.hint': 'Jika pembaruan otomatis tidak tersedia, ambil versi terbaru dari halaman unduhan',
  'settings.about.downloadFailed': 'Tidak dapat membuka halaman unduhan',
  'settings.about.update': 'Pembaruan',
  'settings.about.update.btn': 'Periksa pembaruan',
  'settings.about.update.hint': 'Diperiksa otomatis saat aplikasi dibuka',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Tidak dapat membuka pemilih file',
  'settings.toast.cannotOpenLog': 'Tidak dapat membuka direktori log',
  'settings.toast.cannotOpenLogWhy': 'Folder log tidak dapat dibuka: {reason}. Buka folder itu di pengelola file Anda.',
  // help.faq
  'help.faq.title': 'Tanya Jawab',
  'help.faq.desc': 'Klik pertanyaan untuk melihat jawabannya.',
  'help.faq.connect.q': 'Bagaimana cara menghubungkan akun Discord saya?',
  'help.faq.connect.a':
    'Klik tombol akun di pojok kanan atas dan tempel token Anda ke dalam dialog. Token pengguna dan token bot didapat dari tempat yang berbeda.\n\n' +
    'Token Pengguna:\n' +
    '1. Buka aplikasi web Discord di browser dan masuk\n' +
    '2. Tekan F12 → tab Network (Jaringan) → muat ulang halaman\n' +
    '3. Temukan permintaan /api/v9/ apa saja dan salin nilai header authorization-nya\n\n' +
    'Token Bot:\n' +
    '1. Buat aplikasi di Discord Developer Portal\n' +
    '2. Bot → Reset Token → salin (hanya ditampilkan sekali)\n' +
    '3. Undang bot ke server Anda dengan OAuth2 URL Generator\n\n' +
    'Ekstensi browser Quillbox akan memandu Anda: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Apakah token saya aman?',
  'help.faq.token-safety.a':
    'Token pada dasarnya adalah kredensial login Anda — jangan pernah membagikannya kepada siapa pun.\n\n' +
    'Aplikasi ini tidak pernah mengirim token Anda ke server mana pun selain Discord. Anda dapat menonaktifkan "Ingat token" di Pengaturan → Akun Discord agar kredensial hanya berlaku selama sesi ini.\n\n' +
    'Jika Anda curiga token Anda bocor, segera hapus otorisasinya di Discord → Pengaturan → Perangkat.',
  'help.faq.output-path.q': 'Apa arti %C dan %G di jalur output?',
  'help.faq.output-path.a':
    'Ini adalah variabel templat jalur, yang diganti dengan nilai sebenarnya saat ekspor:\n\n' +
    '%C nama saluran    %c ID saluran        %T nama kategori     %t ID kategori\n' +
    '%G nama server     %g ID server         %P posisi kategori   %p posisi saluran\n' +
    '%a tanggal mulai   %b tanggal selesai   %d hari ini          %% tanda % apa adanya\n\n' +
    'Saat mengekspor beberapa saluran, jalur harus berupa direktori (tanpa ekstensi — aplikasi membuat nama filenya) atau berisi variabel per saluran seperti %C — jika tidak, semua saluran menulis ke file yang sama dan saling menimpa.',
  'help.faq.format.q': 'Format ekspor apa saja yang didukung?',
  'help.faq.format.a':
    'Lima format, persis sama dengan Logwright:\n\n' +
    'Text           teks biasa, paling cocok untuk dibaca cepat\n' +
    'HTML (Dark)    halaman web bertema gelap dengan tampilan Markdown\n' +
    'HTML (Light)   halaman web bertema terang\n' +
    'CSV            tabel, praktis untuk Excel / Numbers\n' +
    'JSON           data terstruktur, ideal untuk diproses lebih lanjut\n\n' +
    'HTML hasil ekspor dapat langsung dibuka di browser, dengan gambar dan emoji ditampilkan langsung atau sebagai tautan.',
  'help.faq.troubleshoot.q': 'Bagaimana jika ekspor gagal?',
  'help.faq.troubleshoot.a':
    'Periksa hal berikut secara berurutan:\n\n' +
    '1. Apakah token sudah kedaluwarsa — salin token yang baru\n' +
    '2. Apakah akun berhak membaca saluran tersebut — token bot perlu diundang dan diberi akses\n' +
    '3. Apakah rentang waktunya wajar — waktu selesai harus setelah waktu mulai\n' +
    '4. Apakah ruang disk cukup — unduhan media memakan banyak ruang\n\n' +
    'Jika masih gagal, klik "Salin diagnostik" di Pengaturan → Lanjutan dan kirimkan hasilnya kepada kami.',
  // help.token
  'help.token.title': 'Dapatkan token Discord Anda',
  'help.token.desc':
    'Token pengguna dan token bot diperoleh dengan cara yang sama sekali berbeda — pilih yang Anda perlukan. Tidak ingin repot dengan token? Ekstensi browser dapat mengekspor tanpa token.',
  'help.token.user.title': 'Token Pengguna',
  'help.token.user.step1': 'Buka aplikasi web Discord di browser dan masuk',
  'help.token.user.step2': 'Tekan F12 → tab Network (Jaringan) → muat ulang halaman',
  'help.token.user.step3': 'Salin header authorization dari permintaan /api/v9/ apa saja, lalu tempel ke dialog akun',
  'help.token.bot.title': 'Token Bot',
  'help.token.bot.step1': 'Buat aplikasi di Discord Developer Portal',
  'help.token.bot.step2': 'Bot → Reset Token → salin (hanya ditampilkan sekali)',
  'help.token.bot.step3': 'Undang bot ke server Anda, lalu tempel token ke dialog akun',
  'help.token.btn': 'Ekspor tanpa token (ekstensi browser)',
  'help.token.note':
    'Ekstensi browser tidak memerlukan token: ekstensi ini membaca tab Discord tempat Anda sudah masuk dan mengekspor semuanya secara lokal.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Memulai',
  'help.start.desc': 'Tiga langkah menuju ekspor pertama Anda.',
  'help.start.step1': 'Hubungkan akun Anda',
  'help.start.step1d': 'Klik tombol akun di kanan atas dan tempel token Discord Anda',
  'help.start.step2': 'Pilih saluran',
  'help.start.step2d':
    'Klik kartu saluran di Beranda, pilih server, lalu centang salurannya; rentang waktu memiliki preset',
  'help.start.step3': 'Ekspor',
  'help.start.step3d':
    'Pastikan lokasi output dan format sudah benar, lalu klik Ekspor. File dapat langsung ditampilkan setelahnya.',
  'help.start.link1': 'Cara menghubungkan?',
  'help.start.link2': 'Variabel jalur',
  'help.start.link3': 'Perbandingan format',
  // help.more
  'help.more.title': 'Butuh bantuan lain?',
  'help.more.desc': 'Menemukan bug atau menginginkan fitur baru? Beri tahu kami.',
  'help.more.settings': 'Buka pengaturan untuk pemecahan masalah',
  'help.more.site': 'Kunjungi situs web Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — Pembuat Alat Discord Profesional. 👉 Dapatkan Alat Lainnya',
  // app
  'app.autoConnect.failed': 'Koneksi otomatis gagal: {error}',
  // settings.diag
  'settings.diag.failed': 'Pemeriksaan gagal',
  'settings.diag.tokenUnset': '(belum diatur)',
  'settings.diag.rangeUnlimited': 'tanpa batas',
  // update
  'update.available': 'Versi {version} tersedia',
  'update.install': 'Perbarui',
  'update.downloading': 'Mengunduh pembaruan…',
  'update.none': 'Anda menggunakan versi terbaru',
  'update.checking': 'Memeriksa pembaruan…',
  'update.failed': 'Pembaruan gagal',
  'update.checkFailed': 'Tidak dapat memeriksa pembaruan: {reason}',
  'update.installedRestartLater': 'Pembaruan terpasang — mulai ulang aplikasi setelah ekspor selesai',
  'update.packageManager': 'Dipasang oleh pengelola paket sistem — perbarui Quillbox melaluinya',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys: progress lines,
  // warnings and errors that reach the interface.
  'account.emptyToken': 'Masukkan token.',
  'listing.serverUnreachable': 'Server {id} tidak dapat dibaca: {message}',
  'listing.directMessagesUnreachable': 'Pesan langsung tidak dapat dibaca: {message}',
  'status.invalidToken': 'Token tidak valid atau sudah kedaluwarsa.',
  'status.noAccess': 'Tidak ada akses ke sumber daya ini.',
  'status.notFound': 'Tidak ditemukan.',
  'status.rateLimited': 'Terlalu banyak permintaan: terkena pembatasan laju.',
  'status.serviceError': 'Kesalahan layanan Discord ({status}).',
  'status.requestFailedWithDetail': 'Permintaan gagal: {detail}',
  'status.requestFailed': 'Permintaan gagal ({status}).',
  'discovery.channelUnreachable': 'Saluran {id} tidak dapat dibaca: {message}',
  'discovery.categoryOutsideServer': 'Kategori {id} tidak berada di server mana pun dan tidak dapat diperluas',
  'discovery.categoryWithoutChannels': 'Kategori {name} tidak memiliki saluran yang dapat diekspor',
  'discovery.forumNotExportable':
    'Forum {name} sendiri tidak dapat diekspor (aktifkan penyertaan utas untuk mengekspor postingannya)',
  'discovery.notAnId': '“{text}” bukan ID saluran dan dilewati',
  'run.nothingToExport': 'Tidak ada saluran untuk diekspor.',
  'run.channelWithoutMessages': '{channel}: tidak ada pesan',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Mengekspor {channel}',
  'run.retrying': 'koneksi terputus, mencoba lagi {attempt}/{max}',
  'run.retryingServerError': 'kesalahan layanan, mencoba lagi {attempt}/{max}',
  'run.rateLimited': 'terkena pembatasan laju, menunggu {seconds} dtk',
  'run.engineReturnedNothing': 'Ekspor gagal: mesin tidak mengembalikan apa pun',
  'run.outputPathMissing': 'Atur jalur output terlebih dahulu.',
  'run.outputPathOverwrites':
    'Saat beberapa saluran diekspor, jalur output harus berupa folder atau berisi variabel saluran seperti %C; jika tidak, saluran akan saling menimpa.',
  'run.mediaDownloadsFailed': {
    other: '{count} file media tidak dapat diunduh; tautannya tetap mengarah ke versi daring: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    other:
      '{count} file media tidak dapat diunduh; tautannya tetap mengarah ke versi daring: {files} dan {more} lainnya',
  },
  'run.lookupsFailed': {
    other:
      '{channel}: {count} pencarian data gagal; nama anggota, warna peran, pengguna reaksi, atau undangan mungkin tidak ada',
  },
  'run.recordsSkipped': {
    other: '{channel}: {count} catatan yang bukan pesan (atau tanpa ID) dilewati',
  },
  'run.outputPathShared':
    '{channel}: saluran lain dalam ekspor ini mengarah ke file yang sama; saluran ini ditulis ke {path}',
  'run.outputRenamed': '{channel}: file dengan nama itu sudah ada dan tetap disimpan; ekspor ini ditulis ke {path}',
  'run.upToDate': '{channel}: sudah terbaru, tidak ada yang baru',
  'run.archiveMismatch':
    'arsip di folder ini ditulis dengan {option} {archived}, sedangkan ekspor ini meminta {asked}; gunakan opsi yang sama, atau ekspor ke folder lain untuk memulai arsip baru',
  'run.archiveBusy': 'Ekspor lain sedang memperbarui arsip di {path}; coba lagi setelah ekspor itu selesai',
  'run.archiveUnreadable': 'Catatan arsip {path} tidak dapat dibaca: {message}',
  'run.archiveNeedsFolder': 'Untuk memperbarui arsip, jalur output harus berupa folder atau templat',
  'run.archiveForwardOnly': 'Arsip diperbarui mulai dari pesan terlama: matikan urutan terbalik',
  'job.timeError': 'Waktu ekspor tidak valid.',
  'job.endBeforeStart': 'Waktu selesai harus setelah waktu mulai.',
  'job.tokenRefused': 'Token autentikasi tidak valid.',
  'job.channelAccessMissing': 'Tidak memiliki akses ke saluran ini.',
  'job.channelNotFound': 'Saluran dengan ID tersebut tidak ditemukan.',
  'job.channelInfoFailed': 'Gagal mengambil info saluran',
  'job.apiError': 'Kesalahan Discord API: {status}',
  'job.pagingStalled': 'Halaman pesan tidak bergerak maju: layanan mengulang halaman atau mundur.',
  'job.exportFailed': 'Ekspor gagal',
  'job.exportFailedWithReason': 'Ekspor gagal: {reason}',
  'job.exportCancelled': 'Ekspor dibatalkan.',
  'job.filterInvalid': 'Ekspresi filter tidak valid: {message}',
  'filter.unparsable': 'Ekspresi filter tidak dapat dibaca mulai dari sini: {message}',
  'file.createFolderFailed': 'Tidak dapat membuat folder ({path}): {message}',
  'file.writeFailed': 'Tidak dapat menulis file ({path}): {message}',
  'file.downloadFailedStatus': 'Unduhan gagal: HTTP {status}',
  'request.refusedHost': 'Permintaan ditolak, host tidak diizinkan: {url}',
  'request.badMethod': 'Metode HTTP tidak valid',
  'request.sendFailed': 'Permintaan jaringan gagal: {message}',
  'request.bodyReadFailed': 'Gagal membaca respons: {message}',
  'request.bodyUndecodable': 'Isi permintaan tidak dapat didekode: {message}',
  'request.clientFailed': 'Tidak dapat menyiapkan klien HTTP: {message}',
  'request.proxyUnreachable': 'Proxy {proxy} tidak dapat dijangkau: {message}',
  'request.proxyRefused': 'Proxy {proxy} menolak permintaan: {message}',
  'request.proxyCredentials': 'Proxy {proxy} meminta kredensial lain: {message}',
  'diag.reachable': 'terjangkau (HTTP {status})',
  'diag.timedOut': 'waktu habis (jaringan tidak terjangkau)',
  'diag.refused': 'koneksi ditolak (jaringan tidak terjangkau)',
  'file.writeRefusedNul': 'Tidak dapat menulis file: jalur berisi karakter NUL',
  'file.pathRefusedNul': 'Jalur tidak valid: berisi karakter NUL',
  'file.listRefusedNul': 'Tidak dapat membaca folder: jalur berisi karakter NUL',
  'file.pathNotAbsolute': 'Bukan jalur absolut: {path}',
  'file.listFailed': 'Tidak dapat membaca folder ({path}): {message}',
  'file.downloadFailed': 'Unduhan gagal ({url}): {message}',
  'file.downloadReadFailed': 'Tidak dapat membaca unduhan ({url}): {message}',
  'file.downloadFailedHttp': 'Unduhan gagal ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Tidak dapat membuka folder: {message}',
  'file.pickerTitle': 'Pilih tempat menyimpan',
  'file.pickerFailed': 'Tidak dapat membuka pemilih file: {message}',
  'settingsFile.readFailed': 'Tidak dapat membaca pengaturan: {message}',
  'settingsFile.parseFailed': 'Tidak dapat mengurai pengaturan: {message}',
  'settingsFile.writeFailed': 'Tidak dapat menulis pengaturan: {message}',
  'settingsFile.createFolderFailed': 'Tidak dapat membuat folder pengaturan: {message}',
  'command.notFound': 'perintah {name} tidak ditemukan',
  'command.argsNotMap': 'argumen tidak valid untuk perintah `{name}`: tipe tidak valid: {kind}, seharusnya objek',
  'command.argMissing':
    'argumen `{key}` tidak valid untuk perintah `{name}`: perintah {name} tidak memiliki kunci wajib {key}',
  'command.argWrongType':
    'argumen `{key}` tidak valid untuk perintah `{name}`: tipe tidak valid: {kind}, seharusnya {expected}',
  'command.argInvalid': 'argumen `{key}` tidak valid untuk perintah `{name}`: {problem}',
  'command.failed': 'perintah {name} gagal',
  'command.invalidCall': 'panggilan tidak valid: {message}',
  'command.callNotText': 'panggilan tidak valid: pesan harus berupa teks JSON sebuah panggilan',
  'command.noName': 'panggilan tidak valid: tidak ada nama perintah',
  'window.closing': 'jendela sedang ditutup',
  'window.noPanel': 'tidak ada jendela untuk menampilkan panel',
  'serve.cannotListen': 'tidak dapat mendengarkan di 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'tidak ada ekspor {id} dari halaman ini',
  'engine.noAccount': 'tidak ada akun yang terhubung di halaman ini',
  'engine.unknownTokenType': 'jenis token tidak dikenal "{type}"',
  'engine.invalidRequest': 'permintaan ekspor tidak valid: {reason}',
  'updater.checkFailed': 'pemeriksaan pembaruan gagal: {message}',
  'updater.failed': 'pembaruan gagal: {message}',
  'updater.notFound': 'pembaruan {version} tidak ditemukan',
  'updater.relaunchFailed': 'gagal memulai ulang',
  'updater.notWebAddress': 'bukan alamat web: {url}',
  description: '{description}',
};

export default id;
