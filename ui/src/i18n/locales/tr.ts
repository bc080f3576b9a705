// Turkish.
import type { Messages } from './en';

const tr: Messages = {
  // common
  'common.cancel': 'İptal',
  'common.close': 'Kapat',
  'common.browse': 'Gözat…',
  'common.edit': 'Düzenle →',
  'common.browseFailed': 'Dosya seçici açılamıyor',
  'common.exportFailed': 'Dışa aktarma başarısız',
  'common.pickOutputFile': 'Çıktı dosyasını seçin',
  'common.pickAssetsDir': 'Medya klasörünü seçin',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'Çıktı klasörünü seç',
  'common.browseFailedWhy': 'Dosya seçici açılamıyor: {reason}. Bunun yerine yolu alana yazın.',
  // nav
  'nav.home': 'Ana sayfa',
  'nav.help': 'Yardım',
  'nav.settings': 'Ayarlar',
  'nav.main': 'Ana gezinme',
  // header
  'header.account': 'Hesap: {value}',
  'header.account.title': 'Hesabı yönet',
  'header.account.connected': 'Bağlı değil',
  'header.account.name': 'hesap',
  'header.help': 'Yardım',
  // home.empty
  'home.empty.title': 'Discord’a bağlı değil',
  'home.empty.action': 'Hesap bağla',
  'home.empty.desc':
    'Sağ üstteki hesap simgesine tıklayın, bağlanmak için token’ınızı yapıştırın ve dışa aktarmaya başlayın.',
  // home.channel
  'home.channel.none': 'Kanal seçilmedi',
  'home.channel.manual': {
    one: '{count} kanal elle belirtildi',
    other: '{count} kanal elle belirtildi',
  },
  'home.channel.manualIds': {
    one: '{count} kanal ID’si elle belirtildi',
    other: '{count} kanal ID’si elle belirtildi',
  },
  'home.channel.pick': 'Dışa aktarılacak kanalları seçmek için tıklayın',
  'home.channel.extra': ' + {count} elle',
  'home.channel.multi': {
    one: '{count} kanal seçildi{extra} · paralel dışa aktarma',
    other: '{count} kanal seçildi{extra} · paralel dışa aktarma',
  },
  // home.range
  'home.range.label': '⏱ Zaman aralığı',
  'home.range.presets': 'Hazır zaman aralıkları',
  'home.range.1d': 'Son 24 saat',
  'home.range.7d': 'Son 7 gün',
  'home.range.30d': 'Son 30 gün',
  'home.range.month': 'Bu ay',
  'home.range.year': 'Bu yıl',
  'home.range.all': 'Tüm geçmiş',
  'home.range.custom': 'Özel',
  'home.range.start': 'Başlangıç',
  'home.range.end': 'Bitiş',
  'home.range.startDate': 'Başlangıç tarihi',
  'home.range.startTime': 'Başlangıç saati',
  'home.range.endDate': 'Bitiş tarihi',
  'home.range.endTime': 'Bitiş saati',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Çıktı konumu',
  'home.output.vars': 'Şablon değişkenleri',
  'home.output.vars.title': 'Yol şablonu değişkenlerini göster',
  'home.output.path': 'Çıktı yolu',
  'home.output.remember': 'Hatırla',
  'home.output.modeDir': 'Klasör modu: her kanal, adı otomatik verilen ayrı bir dosyaya kaydedilir.',
  'home.output.modeFile': 'Dosya modu: yol olduğu gibi kullanılır; %C / %G her kanal için değiştirilir.',
  'home.output.update': 'Bu klasördeki arşivi güncelle',
  'home.output.updateHint':
    'Yalnızca bu klasörde zaten bulunan son mesajdan sonraki mesajları, öncekilerin yanındaki yeni dosyalara dışa aktarır. Arşivlendikten sonra düzenlenen veya silinen mesajlar olduğu gibi kalır.',
  'home.output.vars.hint': 'İmlecin bulunduğu yere eklemek için bir değişkene tıklayın',
  'home.output.vars.collapse': 'Daralt',
  'home.output.vars.ruleTitle': 'Kural',
  'home.output.vars.rule':
    'Birden çok kanal dışa aktarılırken yol bir <strong>klasör</strong> olabilir (uzantısız — dosya adını uygulama oluşturur) ya da <strong>%C</strong> gibi değişkenler içerebilir (kanal başına bir dosya). Değişken içermeyen sabit bir dosya adı, kanalların birbirinin üzerine yazmasına yol açar.',
  'home.output.var.channelName': 'Kanal adı',
  'home.output.var.channelId': 'Kanal ID’si',
  'home.output.var.categoryName': 'Kategori adı',
  'home.output.var.categoryId': 'Kategori ID’si',
  'home.output.var.guildName': 'Sunucu adı',
  'home.output.var.guildId': 'Sunucu ID’si',
  'home.output.var.categoryPos': 'Kategori sırası',
  'home.output.var.channelPos': 'Kanal sırası',
  'home.output.var.date': 'Tarih',
  'home.output.var.startDate': 'Başlangıç tarihi',
  'home.output.var.endDate': 'Bitiş tarihi',
  'home.output.var.literal': '% karakteri',
  // home.format
  'home.format.label': '📄 Biçim',
  'home.format.group': 'Dışa aktarma biçimi',
  // home.export
  'home.export.button': 'Dışa aktar',
  'home.export.running': 'Dışa aktarılıyor…',
  'home.export.needAccount': 'Önce Discord hesabınızı bağlayın',
  'home.export.needChannel': 'Önce dışa aktarılacak kanalları seçin',
  'home.export.done': {
    one: '✓ Dışa aktarma tamamlandı · {count} mesaj yazıldı',
    other: '✓ Dışa aktarma tamamlandı · {count} mesaj yazıldı',
  },
  'home.export.cancelledDone': {
    one: '⏹ Dışa aktarma iptal edildi · {count} mesaj yazıldı',
    other: '⏹ Dışa aktarma iptal edildi · {count} mesaj yazıldı',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} yeni mesaj eklendi',
    other: '{channel}: {count} yeni mesaj eklendi',
  },
  'home.export.channelUpToDate': '{channel}: güncel',
  'home.export.locate': 'Dosyayı göster',
  'home.export.openFolder': 'Bulunduğu klasörü aç',
  'home.export.failed': {
    one: '{count} kanal dışa aktarılamadı',
    other: '{count} kanal dışa aktarılamadı',
  },
  'home.export.warnings': {
    one: '{count} uyarı',
    other: '{count} uyarı',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Dışa aktarılıyor',
  'home.export.cancel': 'Dışa aktarmayı iptal et',
  'home.export.cancelling': 'İptal ediliyor…',
  'home.export.wait.rateLimit': 'hizmetin hız sınırı bekleniyor · {seconds} sn',
  'home.export.wait.serverError': 'hizmet hatası, yeniden deneniyor {attempt}/{max} · {seconds} sn',
  'home.export.wait.lostConnection': 'bağlantı koptu, yeniden deneniyor {attempt}/{max} · {seconds} sn',
  'home.export.running.channels': 'Dışa aktarılan kanallar',
  'home.export.notWritten': 'Yazılmadı: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Önce Discord hesabınızı bağlayın',
  'home.toast.badRange': 'Geçersiz zaman aralığı biçimi',
  'home.toast.cannotOpenFolder': 'Klasör açılamadı',
  'home.toast.cannotLocate': 'Dosya gösterilemedi',
  'home.toast.cannotLocateWhy': 'Dosya gösterilemedi: {reason}. Gösterilen yoldan kendiniz açın.',
  'home.toast.cannotOpenFolderWhy': 'Klasör açılamadı: {reason}. Gösterilen yoldan kendiniz açın.',
  'home.toast.pathFixed': 'Değişkensiz sabit dosya adı — kanallar birbirinin üzerine yazacak',
  'home.toast.range.startDate': 'Başlangıç tarihi YYYY/MM/DD biçiminde olmalıdır',
  'home.toast.range.endDate': 'Bitiş tarihi YYYY/MM/DD biçiminde olmalıdır',
  'home.toast.range.startTime': 'Başlangıç saati HH:mm:ss biçiminde olmalıdır',
  'home.toast.range.endTime': 'Bitiş saati HH:mm:ss biçiminde olmalıdır',
  'home.toast.range.missingEnd': 'Lütfen bitiş saatini girin',
  'home.toast.range.startAfterEnd': 'Başlangıç saati bitiş saatinden sonra olamaz',
  'home.toast.channelsFailed': {
    one: '{count} kanal dışa aktarılamadı',
    other: '{count} kanal dışa aktarılamadı',
  },
  'home.toast.done': {
    one: 'Dışa aktarma tamamlandı: {count} dosya',
    other: 'Dışa aktarma tamamlandı: {count} dosya',
  },
  'home.toast.cancelled': 'Dışa aktarma iptal edildi: tamamlanan kanalların dosyaları korunur',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Her {count} mesajda böl',
    other: 'Her {count} mesajda böl',
  },
  'home.adv.partitionSize': '{value} boyutunda böl',
  'home.adv.filter': 'Filtre kuralları',
  'home.adv.reverse': 'Ters sıra',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Medyayı indir',
  'home.adv.reuse': 'Medyayı yeniden kullan',
  'home.adv.locale': 'Yerel ayar {value}',
  'home.adv.utc': 'UTC’ye dönüştür',
  'home.adv.thread': 'Alt başlıklar: {value}',
  'home.adv.assetsDir': 'Özel medya klasörü',
  'home.adv.none': 'Yok',
  // account
  'account.title': 'Discord hesabı',
  'account.tab.user': 'Kullanıcı token’ı',
  'account.tab.bot': 'Bot token’ı',
  'account.token.placeholder': 'Token’ı yapıştırın',
  'account.token.hint.user':
    'Kullanıcı token’ı katıldığınız tüm sunucuları okuyabilir (Discord Hizmet Koşullarına tabidir).',
  'account.token.hint.bot': 'Bot token’ı yalnızca sunucu yöneticisinin yetkilendirdiği sunucuları okuyabilir.',
  'account.token.help.title': 'Token’ı nasıl alacağınızı bilmiyor musunuz?',
  'account.token.user.steps':
    '<b>Kullanıcı token’ı</b>\n' +
    '1. Tarayıcınızda <a href="https://discord.com/app">Discord web uygulamasını</a> açın ve oturum açın\n' +
    '2. <b>F12</b> tuşuna basın, <b>Network</b> (Ağ) sekmesine geçin ve sayfayı yenileyin\n' +
    '3. <code>/api/v9/…</code> adresine giden herhangi bir isteğe tıklayın, <b>Request Headers</b> (İstek başlıkları) bölümünü açın ve <code>authorization</code> değerini kopyalayın',
  'account.token.bot.steps':
    '<b>Bot token’ı</b>\n' +
    '1. <a href="https://discord.com/developers/applications">Discord Geliştirici Portalı</a>’nı açın ve bir uygulama oluşturun ya da seçin\n' +
    '2. <b>Bot</b> → <b>Reset Token</b> yolunu izleyin ve token’ı kopyalayın (yalnızca bir kez gösterilir)\n' +
    '3. <b>Message Content Intent</b> seçeneğini açın, ardından botu <b>OAuth2 URL Generator</b> ile davet edin (kapsam <code>bot</code>; izinler View Channels ve Read Message History)',
  'account.token.help.desc':
    'Quillbox tarayıcı eklentisinin hiç token’a ihtiyacı yoktur: oturum açtığınız Discord sekmesinden doğrudan, tamamen bilgisayarınızda dışa aktarır.',
  'account.token.help.btn': 'Token olmadan dışa aktar (tarayıcı eklentisi)',
  'account.error.empty': 'Lütfen bir token girin',
  'account.error.invalid': 'Geçersiz token',
  'account.ok.connected': 'Bağlandı: {name}',
  'account.ok.disconnected': 'Bağlantı kesildi',
  'account.connected.current': 'Geçerli hesap:',
  'account.connected.loaded': '{guilds} · {channels} yüklendi',
  'account.connected.serverCount': {
    one: '{count} sunucu',
    other: '{count} sunucu',
  },
  'account.connected.channelCount': {
    one: '{count} kanal',
    other: '{count} kanal',
  },
  'account.connected.disconnect': 'Bağlantıyı kes',
  'account.connect': 'Bağlan',
  'account.connecting': 'Bağlanıyor…',
  'account.close': 'Kapat',
  // drawer
  'drawer.aria': 'Dışa aktarılacak kanalları seçin',
  'snackbar.region': 'Bildirimler',
  'drawer.step1.title': 'Bir sunucu seçin',
  'drawer.step1.selected': {
    one: '{count} kanal seçildi',
    other: '{count} kanal seçildi',
  },
  'drawer.step1.search': 'Sunucularda ara…',
  'drawer.step1.noMatch': 'Eşleşen sunucu yok',
  'drawer.step1.empty': 'Kullanılabilir sunucu yok',
  'drawer.step1.channelCount': {
    one: '{count} kanal',
    other: '{count} kanal',
  },
  'drawer.step1.tip': 'Önce bir sunucu, ardından içindeki kanalları seçin.',
  'drawer.step1.done': 'Bitti ({count})',
  'drawer.step2.back': 'Sunucu listesine dön',
  'drawer.step2.title': 'Kanallar',
  'drawer.step2.selected': {
    one: '{count} seçildi',
    other: '{count} seçildi',
  },
  'drawer.step2.search': 'Kanallarda ara…',
  'drawer.step2.noMatch': 'Eşleşen kanal yok',
  'drawer.step2.empty': 'Bu sunucuda gösterilecek kanal yok',
  'drawer.step2.forum': '(forum, dışa aktarılamaz)',
  'drawer.step2.tip': {
    one: '{name} · bu sunucuda {count} seçildi',
    other: '{name} · bu sunucuda {count} seçildi',
  },
  'drawer.step2.total': {
    one: 'Toplam {count} kanal seçildi',
    other: 'Toplam {count} kanal seçildi',
  },
  'drawer.selectAll': 'Tümünü seç',
  'drawer.deselectAll': 'Tüm seçimi kaldır',
  'drawer.selectAllOf': '{name} içindekilerin tümünü seç',
  'drawer.dm': 'Direkt Mesajlar',
  // date
  'date.picker': 'Tarih seçin',
  'date.prevMonth': 'Önceki ay',
  'date.nextMonth': 'Sonraki ay',
  'date.hint': 'Tarih seçin',
  'date.hintRange': 'Bitiş olarak ikinci bir tarih seçin',
  'date.hintTime': 'Tarih ve saat seçin',
  'date.today': 'Bugün',
  'date.now': 'Şimdi',
  'date.hour': 'sa',
  'date.minute': 'dk',
  'date.second': 'sn',
  'date.aria': 'Tarih seçici',
  'date.timePicker': 'Düzenlenecek saati seçin',
  'date.label.time': 'Saat',
  'date.label.hour': 'Saat',
  'date.label.minute': 'Dakika',
  'date.label.second': 'Saniye',
  'date.label.start': 'Başlangıç',
  'date.label.end': 'Bitiş',
  'date.label.startTime': 'Başlangıç saati',
  'date.label.endTime': 'Bitiş saati',
  'date.week.0': 'Pzt',
  'date.week.1': 'Sal',
  'date.week.2': 'Çar',
  'date.week.3': 'Per',
  'date.week.4': 'Cum',
  'date.week.5': 'Cmt',
  'date.week.6': 'Paz',
  // settings.account
  'settings.account.title': 'Discord hesabı',
  'settings.account.desc':
    'Token, kanalları ve mesajları okumak için kullanılır. Bu bilgisayarda saklanıp saklanmayacağına siz karar verirsiniz.',
  'settings.account.status': 'Bağlantı durumu',
  'settings.account.connected': '● Bağlı · {name}',
  'settings.account.disconnected': '○ Bağlı değil',
  'settings.account.tokenType': 'Token türü',
  'settings.account.tokenType.hint.user': 'Katıldığınız tüm sunucuları okuyabilir',
  'settings.account.tokenType.hint.bot': 'Yalnızca yetkilendirilmiş sunucuları okuyabilir',
  'settings.account.remember': 'Token’ı hatırla',
  'settings.account.remember.hint': 'Kapalıyken yalnızca bu oturum boyunca saklanır',
  'settings.account.actions': 'İşlemler',
  'settings.account.change': 'Hesabı değiştir',
  'settings.account.clear': 'Kimlik bilgilerini temizle',
  'settings.account.cleared': 'Yerel kimlik bilgileri temizlendi',
  // settings.export
  'settings.export.title': 'Dışa aktarma ayarları',
  'settings.export.desc':
    'Bunlar Logwright’ın komut satırı seçeneklerine karşılık gelir. Ana sayfada kanal, zaman ve biçimi hızlıca değiştirebilirsiniz; geri kalanı burada.',
  // settings.scope
  'settings.scope.title': 'Kapsam',
  'settings.scope.desc': 'Dışa aktarılacak kanalları ve alt başlıkları seçin',
  'settings.scope.label': 'Dışa aktarma kapsamı',
  'settings.scope.hint':
    'Ana sayfadaki kanal kartına tıklayın, bir sunucu seçin, ardından içindeki kanalları seçin. Sayısı burada gösterilir.',
  'settings.scope.selected': 'Seçili kanallar',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Seç →',
  'settings.scope.manual': 'Elle girilen ID’ler',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Yukarıda işaretlenen kanalları kullanmak için boş bırakın. Bir <b>kategori ID’si</b> o kategorideki tüm kanallara genişletilir; birden çok ID’yi virgülle ayırın.',
  'settings.scope.manual.notIds': {
    one: '{text} bir kanal ID’si değil',
    other: '{text} kanal ID’si değil',
  },
  // settings.output
  'settings.output.title': 'Çıktı',
  'settings.output.desc': 'Çıktı yolu · bölme · biçim',
  'settings.output.path': 'Varsayılan çıktı yolu',
  'settings.output.path.hint':
    'Çıktı dosyasının veya klasörünün yolu. Bir klasör verilirse dosya adları otomatik oluşturulur. Şablon değişkenleri:',
  'settings.output.partition': 'Bölme',
  'settings.output.partition.none': 'Yok',
  'settings.output.partition.count': 'Mesaj sayısına göre',
  'settings.output.partition.size': 'Dosya boyutuna göre',
  'settings.output.partition.hint': 'Boyut için 10mb / 500kb gibi birimler, sayı için düz bir sayı kullanın.',
  'settings.output.format': 'Varsayılan biçim',
  'settings.output.format.hint':
    'Ana sayfada biçimi değiştirmek bu varsayılanı geçersiz kılar; bir sonraki açılışta varsayılana dönülür.',
  // settings.filter
  'settings.filter.title': 'Filtre',
  'settings.filter.desc': 'Mesaj filtreleme ve sıralama',
  'settings.filter.label': 'Mesaj filtresi',
  'settings.filter.placeholder': 'Boş = filtreleme yok',
  'settings.filter.hint':
    'Logwright’ın mesaj filtresi söz dizimini kullanır: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> ve <code>has:</code>; <code>has:</code> şu değerleri alır: link, embed, file, video, image, sound, pin veya invite.',
  'settings.filter.cheat': 'Kısa başvuru',
  'settings.filter.cheat1': 'Yalnızca bir kişinin paylaştığı görseller',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Botları hariç tut',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Ek veya bağlantı içeren',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Gruplama',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Tırnak içinde ifade',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Ters sıra',
  'settings.filter.reverse.hint': 'En yeniler önce',
  'settings.filter.markdown': 'Markdown olarak biçimlendir',
  // settings.media
  'settings.media.title': 'Medya',
  'settings.media.desc': 'Eklerin indirilmesi ve yeniden kullanılması',
  'settings.media.download': 'Medyayı indir',
  'settings.media.download.hint': 'Sohbetlerdeki görseller ve ekler bilgisayara indirilir',
  'settings.media.reuse': 'Medyayı yeniden kullan',
  'settings.media.dir': 'Medya klasörü',
  'settings.media.dir.placeholder': 'Boş = çıktı yolundan belirlenir',
  'settings.media.reuse.hint.on': 'Daha önce indirilen dosyalar yeniden istenmez',
  'settings.media.reuse.hint.off': 'Önce “Medyayı indir” seçeneğini açın',
  'settings.media.reuse.needDownload': 'Önce “Medyayı indir” seçeneğini açın',
  // settings.ui
  'settings.ui.title': 'Arayüz ve görünüm',
  'settings.ui.desc': 'Yalnızca görüntüyü etkiler; dışa aktarılan içeriği etkilemez.',
  'settings.ui.theme': 'Tema',
  'settings.ui.theme.light': 'Açık',
  'settings.ui.theme.dark': 'Koyu',
  'settings.ui.theme.system': 'Sistemi izle',
  'settings.ui.language': 'Arayüz dili',
  'settings.ui.language.system': 'Sistemi izle',
  'settings.ui.language.hint': 'Sistem diliniz değiştikçe onu izler; belirlenemezse İngilizce kullanılır.',
  // settings.content
  'settings.content.title': 'İçerik ve saat dilimi',
  'settings.content.desc':
    'Dışa aktarılan dosyalarda saatin ve içeriğin nasıl gösterileceğini, arayüz dilinden bağımsız olarak belirler.',
  'settings.content.locale': 'Yerel ayar',
  'settings.content.locale.system': 'Sistemi izle',
  'settings.content.locale.hint': 'Dışa aktarılan dosyalardaki tarih / sayı biçimini etkiler',
  'settings.content.utc': 'UTC’ye dönüştür',
  'settings.content.utc.hint': 'Tüm saatleri UTC’ye çevir',
  'settings.content.thread': 'Alt başlıkları dahil et',
  'settings.content.thread.none': 'Hiçbiri',
  'settings.content.thread.active': 'Yalnızca etkin olanlar',
  'settings.content.thread.all': 'Tümü',
  'settings.content.thread.hint':
    'Alt başlıklar ek API istekleri gerektirir ve daha yavaştır; forum kanallarındaki alt başlıklar ayrıca alınır',
  // settings.network
  'settings.network.title': 'Ağ ve eşzamanlılık',
  'settings.network.desc':
    'İstek hızını ve paralelliği denetler — çok yüksek değerler Discord hız sınırlarını tetikleyebilir.',
  'settings.network.rate': 'Hız sınırı stratejisi',
  'settings.network.rate.optimal': 'Standart',
  'settings.network.rate.optimal.hint':
    'Discord’un döndürdüğü tüm hız sınırı başlıklarına uyar (en güvenli, varsayılan)',
  'settings.network.rate.burst': 'Esnek',
  'settings.network.rate.burst.hint':
    'Kullanıcı token’larında yalnızca önerilen sınırlara uyar; bot token’ları sınırsız çalışır (429 yine de yeniden denenir)',
  'settings.network.rate.disabled': 'Agresif',
  'settings.network.rate.disabled.hint':
    'Hız sınırlarını tamamen yok sayar — en hızlısı, ancak 429 hatasına yol açabilir',
  'settings.network.parallel': 'Paralel kanallar',
  'settings.network.parallel.hint': 'Aynı anda dışa aktarılan kanal sayısı, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Sistem',
  'settings.network.proxy.none': 'Yok',
  'settings.network.proxy.custom': 'Özel',
  'settings.network.proxy.hint.system':
    'Masaüstünün proxy ayarlarını ya da http_proxy ve https_proxy ortam değişkenlerini kullanır',
  'settings.network.proxy.hint.none': 'Proxy kullanmadan doğrudan bağlanır',
  'settings.network.proxy.hint.custom': 'Her istek bu proxy üzerinden gider; HTTPS ondan tünel olarak geçer',
  'settings.network.proxy.address': 'Proxy adresi',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// veya socks5h:// (ana bilgisayar adlarını proxy çözer), ardından ana_bilgisayar:bağlantı_noktası',
  'settings.network.proxy.invalid':
    'Bu bir proxy adresi değil: http://, https://, socks5:// veya socks5h:// ile başlayın ve bir ana bilgisayar belirtin',
  'settings.network.proxy.username': 'Kullanıcı adı',
  'settings.network.proxy.password': 'Parola',
  'settings.network.proxy.credentials.hint':
    'İsteğe bağlı. Parola ayar dosyasında değil, sistemin anahtarlığında saklanır',
  // settings.advanced
  'settings.advanced.title': 'Gelişmiş',
  'settings.advanced.desc': 'Tanılama ve hakkında.',
  'settings.advanced.summary': 'Etkin gelişmiş seçenekler',
  'settings.advanced.diagnostics': 'Ağ tanılaması',
  'settings.advanced.check': 'Bağlantıyı denetle',
  'settings.advanced.checking': 'Denetleniyor…',
  'settings.advanced.logs': 'Günlük klasörünü aç',
  'settings.advanced.copy': 'Tanılama bilgisini kopyala',
  'settings.advanced.copied': 'Tanılama bilgisi panoya kopyalandı',
  'settings.advanced.copyFailed': 'Kopyalanamadı',
  'settings.advanced.connResult': 'Bağlantı sonuçları',
  'settings.advanced.connNote':
    'Bir Discord satırında “ağa erişilemiyor” yazıyorsa bu bilgisayar Discord’a ulaşamıyor demektir (proxy / güvenlik duvarı / bölgesel engel) — sorun uygulamada değildir.',
  'settings.advanced.viaProxy': '{proxy} üzerinden',
  // settings.about
  'settings.about.title': 'Hakkında',
  'settings.about.desc': 'Sürüm bilgisi ve en son sürümü edinme yolu.',
  'settings.about.version': 'Geçerli sürüm',
  'settings.about.download': 'En son sürümü edinin',
  'settings.about.download.btn': 'İndirme sayfasına git',
  'settings.about.download.hint': 'Otomatik güncelleme kullanılamıyorsa en son sürümü indirme sayfasından alın',
  'settings.about.downloadFailed': 'İndirme sayfası açılamıyor',
  'settings.about.update': 'Güncellemeler',
  'settings.about.update.btn': 'Güncellemeleri denetle',
  'settings.about.update.hint': 'Açılışta otomatik olarak denetlenir',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Dosya seçici açılamadı',
  'settings.toast.cannotOpenLog': 'Günlük klasörü açılamadı',
  'settings.toast.cannotOpenLogWhy': 'Günlük klasörü açılamadı: {reason}. Bunun yerine dosya yöneticinizde açın.',
  // help.faq
  'help.faq.title': 'SSS',
  'help.faq.desc': 'Yanıtı görmek için bir soruya tıklayın.',
  'help.faq.connect.q': 'Discord hesabımı nasıl bağlarım?',
  'help.faq.connect.a':
    'Sağ üst köşedeki hesap simgesine tıklayın ve token’ınızı açılan pencereye yapıştırın. Kullanıcı ve bot token’ları farklı yerlerden alınır.\n\n' +
    'Kullanıcı token’ı:\n' +
    '1. Tarayıcınızda Discord web uygulamasını açın ve oturum açın\n' +
    '2. F12’ye basın → Network sekmesi → sayfayı yenileyin\n' +
    '3. Herhangi bir /api/v9/ isteğini bulun ve authorization başlığının değerini kopyalayın\n\n' +
    'Bot token’ı:\n' +
    '1. Discord Geliştirici Portalı’nda bir uygulama oluşturun\n' +
    '2. Bot → Reset Token → kopyalayın (yalnızca bir kez gösterilir)\n' +
    '3. Botu OAuth2 URL Generator ile sunucunuza davet edin\n\n' +
    'Quillbox tarayıcı eklentisi size adım adım yol gösterir: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Token’ım güvende mi?',
  'help.faq.token-safety.a':
    'Token aslında giriş bilginizdir — asla kimseyle paylaşmayın.\n\n' +
    'Bu uygulama token’ınızı Discord dışında hiçbir sunucuya göndermez. Ayarlar → Discord hesabı bölümünde “Token’ı hatırla” seçeneğini kapatırsanız kimlik bilgisi yalnızca bu oturum boyunca saklanır.\n\n' +
    'Token’ınızın sızdığını düşünüyorsanız yetkiyi hemen Discord → Ayarlar → Cihazlar bölümünden kaldırın.',
  'help.faq.output-path.q': 'Çıktı yolundaki %C ve %G ne anlama gelir?',
  'help.faq.output-path.a':
    'Bunlar yol şablonu değişkenleridir; dışa aktarma sırasında gerçek değerlerle değiştirilir:\n\n' +
    '%C kanal adı         %c kanal ID’si       %T kategori adı      %t kategori ID’si\n' +
    '%G sunucu adı        %g sunucu ID’si      %P kategori sırası   %p kanal sırası\n' +
    '%a başlangıç tarihi  %b bitiş tarihi      %d bugün             %% % karakteri\n\n' +
    'Birden çok kanal dışa aktarılırken yol bir klasör olmalı (uzantısız — dosya adını uygulama oluşturur) ya da %C gibi kanala özgü bir değişken içermelidir; aksi hâlde tüm kanallar aynı dosyaya yazar ve birbirinin üzerine yazar.',
  'help.faq.format.q': 'Hangi dışa aktarma biçimleri destekleniyor?',
  'help.faq.format.a':
    'Logwright ile birebir aynı beş biçim:\n\n' +
    'Metin          düz metin, hızlı okuma için en iyisi\n' +
    'HTML (Dark)    Markdown işlemeli, koyu temalı web sayfası\n' +
    'HTML (Light)   açık temalı web sayfası\n' +
    'CSV            tablo, Excel / Numbers için kullanışlı\n' +
    'JSON           yapılandırılmış veri, ileri işleme için ideal\n\n' +
    'Dışa aktarılan HTML doğrudan tarayıcıda açılır; görseller ve emojiler sayfada gösterilir ya da bağlantı olarak verilir.',
  'help.faq.troubleshoot.q': 'Dışa aktarma başarısız olursa ne yapmalıyım?',
  'help.faq.troubleshoot.a':
    'Şunları sırayla kontrol edin:\n\n' +
    '1. Token’ın süresi dolmuş mu — yenisini kopyalayın\n' +
    '2. Hesabın kanalı okuma izni var mı — bot token’ı için botun davet edilmesi ve erişim verilmesi gerekir\n' +
    '3. Zaman aralığı doğru mu — bitiş saati başlangıç saatinden sonra olmalıdır\n' +
    '4. Yeterli disk alanı var mı — medya indirme çok yer kaplar\n\n' +
    'Yine başarısız olursa Ayarlar → Gelişmiş bölümünde “Tanılama bilgisini kopyala”ya tıklayın ve çıktıyı bize gönderin.',
  // help.token
  'help.token.title': 'Discord token’ınızı alın',
  'help.token.desc':
    'Kullanıcı ve bot token’ları tamamen farklı yollarla alınır — ihtiyacınız olanı seçin. Token’larla hiç uğraşmak istemiyor musunuz? Tarayıcı eklentisi token olmadan dışa aktarır.',
  'help.token.user.title': 'Kullanıcı token’ı',
  'help.token.user.step1': 'Tarayıcınızda Discord web uygulamasını açın ve oturum açın',
  'help.token.user.step2': 'F12’ye basın → Network sekmesi → sayfayı yenileyin',
  'help.token.user.step3':
    'Herhangi bir /api/v9/ isteğinden authorization başlığını kopyalayın ve hesap penceresine yapıştırın',
  'help.token.bot.title': 'Bot token’ı',
  'help.token.bot.step1': 'Discord Geliştirici Portalı’nda bir uygulama oluşturun',
  'help.token.bot.step2': 'Bot → Reset Token → kopyalayın (yalnızca bir kez gösterilir)',
  'help.token.bot.step3': 'Botu sunucunuza davet edin, ardından token’ı hesap penceresine yapıştırın',
  'help.token.btn': 'Token olmadan dışa aktar (tarayıcı eklentisi)',
  'help.token.note':
    'Tarayıcı eklentisinin token’a ihtiyacı yoktur: oturum açtığınız Discord sekmesini okur ve her şeyi yerel olarak dışa aktarır.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Başlarken',
  'help.start.desc': 'İlk dışa aktarmanız için üç adım.',
  'help.start.step1': 'Hesabınızı bağlayın',
  'help.start.step1d': 'Sağ üstteki hesap simgesine tıklayın ve Discord token’ınızı yapıştırın',
  'help.start.step2': 'Kanalları seçin',
  'help.start.step2d':
    'Ana sayfadaki kanal kartına tıklayın, bir sunucu seçin ve kanalları işaretleyin; zaman aralığı için hazır seçenekler vardır',
  'help.start.step3': 'Dışa aktarın',
  'help.start.step3d':
    'Çıktı konumunu ve biçimi onaylayın, ardından Dışa aktar’a tıklayın. Dosyayı hemen ardından gösterebilirsiniz.',
  'help.start.link1': 'Nasıl bağlanılır?',
  'help.start.link2': 'Yol değişkenleri',
  'help.start.link3': 'Biçim karşılaştırması',
  // help.more
  'help.more.title': 'Daha fazla yardım mı gerekiyor?',
  'help.more.desc': 'Bir hata mı buldunuz ya da bir özellik mi istiyorsunuz? Bize bildirin.',
  'help.more.settings': 'Sorun gidermek için ayarları açın',
  'help.more.site': 'Quillbox web sitesini ziyaret edin',
  // footer
  'footer.poweredBy': 'Quillbox — Profesyonel Discord araçları. 👉 Daha fazla araç',
  // app
  'app.autoConnect.failed': 'Otomatik bağlantı başarısız: {error}',
  // settings.diag
  'settings.diag.failed': 'Denetim başarısız',
  'settings.diag.tokenUnset': '(ayarlanmadı)',
  'settings.diag.rangeUnlimited': 'sınırsız',
  // update
  'update.available': '{version} sürümü kullanılabilir',
  'update.install': 'Güncelle',
  'update.downloading': 'Güncelleme indiriliyor…',
  'update.none': 'En son sürümü kullanıyorsunuz',
  'update.checking': 'Güncellemeler denetleniyor…',
  'update.failed': 'Güncelleme başarısız',
  'update.checkFailed': 'Güncellemeler denetlenemedi: {reason}',
  'update.installedRestartLater': 'Güncelleme yüklendi — dışa aktarma bitince uygulamayı yeniden başlatın',
  'update.packageManager': "Sistemin paket yöneticisiyle kuruldu — Quillbox'ı onun üzerinden güncelleyin",
  // engine
  'account.emptyToken': 'Bir token girin.',
  'listing.serverUnreachable': '{id} sunucusu okunamıyor: {message}',
  'listing.directMessagesUnreachable': 'Direkt mesajlar okunamıyor: {message}',
  'status.invalidToken': 'Token geçersiz veya süresi dolmuş.',
  'status.noAccess': 'Bu kaynağa erişim yok.',
  'status.notFound': 'Bulunamadı.',
  'status.rateLimited': 'Çok fazla istek: hız sınırına takıldı.',
  'status.serviceError': 'Discord hizmet hatası ({status}).',
  'status.requestFailedWithDetail': 'İstek başarısız: {detail}',
  'status.requestFailed': 'İstek başarısız ({status}).',
  'discovery.channelUnreachable': '{id} kanalı okunamıyor: {message}',
  'discovery.categoryOutsideServer': '{id} kategorisi bir sunucuda değil, genişletilemiyor',
  'discovery.categoryWithoutChannels': '{name} kategorisinde dışa aktarılabilecek kanal yok',
  'discovery.forumNotExportable':
    '{name} forumunun kendisi dışa aktarılamaz (gönderilerini dışa aktarmak için alt başlıkları dahil etmeyi açın)',
  'discovery.notAnId': '“{text}” bir kanal ID’si değil, atlandı',
  'run.nothingToExport': 'Dışa aktarılacak kanal yok.',
  'run.channelWithoutMessages': '{channel}: mesaj yok',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': '{channel} dışa aktarılıyor',
  'run.retrying': 'bağlantı koptu, yeniden deneniyor {attempt}/{max}',
  'run.retryingServerError': 'hizmet hatası, yeniden deneniyor {attempt}/{max}',
  'run.rateLimited': 'hız sınırı, {seconds} sn bekleniyor',
  'run.engineReturnedNothing': 'Dışa aktarma başarısız: motor hiçbir şey döndürmedi',
  'run.outputPathMissing': 'Önce bir çıktı yolu belirleyin.',
  'run.outputPathOverwrites':
    'Birden çok kanal dışa aktarılırken çıktı yolu bir klasör olmalı ya da %C gibi bir kanal değişkeni içermelidir; aksi hâlde kanallar birbirinin üzerine yazar.',
  'run.mediaDownloadsFailed': {
    one: '{count} medya dosyası indirilemedi; bağlantısı çevrim içi adresi gösteriyor: {files}',
    other: '{count} medya dosyası indirilemedi; bağlantıları çevrim içi adresleri gösteriyor: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} medya dosyası indirilemedi; bağlantıları çevrim içi adresleri gösteriyor: {files} ve {more} dosya daha',
    other:
      '{count} medya dosyası indirilemedi; bağlantıları çevrim içi adresleri gösteriyor: {files} ve {more} dosya daha',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} sorgu başarısız; üye adları, rol renkleri, tepki veren kullanıcılar veya davetler eksik olabilir',
    other:
      '{channel}: {count} sorgu başarısız; üye adları, rol renkleri, tepki veren kullanıcılar veya davetler eksik olabilir',
  },
  'run.recordsSkipped': {
    one: '{channel}: mesaj olmayan (veya id’si bulunmayan) {count} kayıt atlandı',
    other: '{channel}: mesaj olmayan (veya id’si bulunmayan) {count} kayıt atlandı',
  },
  'run.outputPathShared':
    '{channel}: bu dışa aktarmadaki başka bir kanal aynı dosyaya denk geliyor; bu kanal {path} konumuna yazıldı',
  'run.outputRenamed': '{channel}: bu adda bir dosya zaten var ve korunuyor; bu dışa aktarma {path} konumuna yazıldı',
  'run.upToDate': '{channel}: güncel, yeni bir şey yok',
  'run.archiveMismatch':
    'bu klasördeki arşiv {option} {archived} ile yazılmış, bu dışa aktarma ise {asked} istiyor; aynı seçenekleri kullanın ya da yeni bir arşiv başlatmak için başka bir klasöre dışa aktarın',
  'run.archiveBusy': 'Başka bir dışa aktarma {path} içindeki arşivi güncelliyor; o bittikten sonra yeniden deneyin',
  'run.archiveUnreadable': 'Arşiv kaydı {path} okunamıyor: {message}',
  'run.archiveNeedsFolder': 'Bir arşivi güncellemek için çıktı yolu bir klasör ya da şablon olmalıdır',
  'run.archiveForwardOnly': 'Arşiv en eski mesajdan başlayarak güncellenir: ters sırayı kapatın',
  'job.timeError': 'Dışa aktarma zamanı hatalı.',
  'job.endBeforeStart': 'Bitiş saati başlangıç saatinden sonra olmalıdır.',
  'job.tokenRefused': 'Kimlik doğrulama token’ı geçersiz.',
  'job.channelAccessMissing': 'Bu kanala erişim yok.',
  'job.channelNotFound': 'Belirtilen ID’ye sahip kanal bulunamadı.',
  'job.channelInfoFailed': 'Kanal bilgisi alınamadı',
  'job.apiError': 'Discord API hatası: {status}',
  'job.pagingStalled': 'Mesaj sayfaları ilerlemiyor: hizmet bir sayfayı tekrarladı veya geri gitti.',
  'job.exportFailed': 'Dışa aktarma başarısız',
  'job.exportFailedWithReason': 'Dışa aktarma başarısız: {reason}',
  'job.exportCancelled': 'Dışa aktarma iptal edildi.',
  'job.filterInvalid': 'Geçersiz filtre ifadesi: {message}',
  'filter.unparsable': 'Filtre ifadesi bu noktadan itibaren okunamıyor: {message}',
  'file.createFolderFailed': 'Klasör oluşturulamıyor ({path}): {message}',
  'file.writeFailed': 'Dosya yazılamıyor ({path}): {message}',
  'file.downloadFailedStatus': 'İndirme başarısız: HTTP {status}',
  'request.refusedHost': 'İstek reddedildi, bu ana makineye izin verilmiyor: {url}',
  'request.badMethod': 'Geçersiz HTTP yöntemi',
  'request.sendFailed': 'Ağ isteği başarısız: {message}',
  'request.bodyReadFailed': 'Yanıt okunamadı: {message}',
  'request.bodyUndecodable': 'İstek gövdesi çözülemiyor: {message}',
  'request.clientFailed': 'HTTP istemcisi kurulamıyor: {message}',
  'request.proxyUnreachable': '{proxy} proxy sunucusuna ulaşılamıyor: {message}',
  'request.proxyRefused': '{proxy} proxy sunucusu isteği reddetti: {message}',
  'request.proxyCredentials': '{proxy} proxy sunucusu başka kimlik bilgileri istiyor: {message}',
  'diag.reachable': 'erişilebilir (HTTP {status})',
  'diag.timedOut': 'zaman aşımı (ağa erişilemiyor)',
  'diag.refused': 'bağlantı reddedildi (ağa erişilemiyor)',
  'file.writeRefusedNul': 'Dosya yazılamıyor: yol bir NUL karakteri içeriyor',
  'file.pathRefusedNul': 'Geçersiz yol: bir NUL karakteri içeriyor',
  'file.listRefusedNul': 'Klasör okunamıyor: yol bir NUL karakteri içeriyor',
  'file.pathNotAbsolute': 'Mutlak bir yol değil: {path}',
  'file.listFailed': 'Klasör okunamıyor ({path}): {message}',
  'file.downloadFailed': 'İndirme başarısız ({url}): {message}',
  'file.downloadReadFailed': 'İndirilen içerik okunamıyor ({url}): {message}',
  'file.downloadFailedHttp': 'İndirme başarısız ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Klasör açılamıyor: {message}',
  'file.pickerTitle': 'Kaydedilecek yeri seçin',
  'file.pickerFailed': 'Dosya seçici açılamıyor: {message}',
  'settingsFile.readFailed': 'Ayarlar okunamıyor: {message}',
  'settingsFile.parseFailed': 'Ayarlar ayrıştırılamıyor: {message}',
  'settingsFile.writeFailed': 'Ayarlar yazılamıyor: {message}',
  'settingsFile.createFolderFailed': 'Ayarlar klasörü oluşturulamıyor: {message}',
  'command.notFound': '{name} komutu bulunamadı',
  'command.argsNotMap':
    '`{name}` komutu için geçersiz bağımsız değişkenler: geçersiz tür: {kind}, bir nesne bekleniyordu',
  'command.argMissing':
    '`{name}` komutu için geçersiz `{key}` bağımsız değişkeni: {name} komutunda zorunlu {key} anahtarı eksik',
  'command.argWrongType':
    '`{name}` komutu için geçersiz `{key}` bağımsız değişkeni: geçersiz tür: {kind}, beklenen: {expected}',
  'command.argInvalid': '`{name}` komutu için geçersiz `{key}` bağımsız değişkeni: {problem}',
  'command.failed': '{name} komutu başarısız oldu',
  'command.invalidCall': 'geçersiz çağrı: {message}',
  'command.callNotText': 'geçersiz çağrı: ileti bir çağrının JSON metni olmalıdır',
  'command.noName': 'geçersiz çağrı: komut adı yok',
  'window.closing': 'pencere kapanıyor',
  'window.noPanel': 'paneli gösterecek pencere yok',
  'serve.cannotListen': '127.0.0.1:{port} üzerinde dinlenemiyor: {reason}',
  'engine.noExport': 'bu sayfanın {id} dışa aktarımı yok',
  'engine.noAccount': 'bu sayfada bağlı hesap yok',
  'engine.unknownTokenType': 'bilinmeyen token türü "{type}"',
  'engine.invalidRequest': 'geçersiz dışa aktarma isteği: {reason}',
  'updater.checkFailed': 'güncelleme denetimi başarısız: {message}',
  'updater.failed': 'güncelleme başarısız: {message}',
  'updater.notFound': '{version} güncellemesi bulunamadı',
  'updater.relaunchFailed': 'yeniden başlatma başarısız',
  'updater.notWebAddress': 'bir web adresi değil: {url}',
  description: '{description}',
};

export default tr;
