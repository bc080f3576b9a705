// Urdu.
import type { Messages } from './en';

const ur: Messages = {
  // common
  'common.cancel': 'منسوخ کریں',
  'common.close': 'بند کریں',
  'common.browse': 'براؤز کریں…',
  'common.edit': 'ترمیم کریں ←',
  'common.browseFailed': 'فائل منتخب کنندہ نہیں کھل سکا',
  'common.exportFailed': 'ایکسپورٹ ناکام رہا',
  'common.pickOutputFile': 'آؤٹ پٹ فائل منتخب کریں',
  'common.pickAssetsDir': 'میڈیا فولڈر منتخب کریں',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'آؤٹ پٹ فولڈر منتخب کریں',
  'common.browseFailedWhy': 'فائل چننے والا نہیں کھل سکا: {reason}۔ اس کے بجائے خانے میں راستہ لکھیں۔',
  // nav
  'nav.home': 'ہوم',
  'nav.help': 'مدد',
  'nav.settings': 'ترتیبات',
  'nav.main': 'مرکزی نیویگیشن',
  // header
  'header.account': 'اکاؤنٹ: {value}',
  'header.account.title': 'اکاؤنٹ کا انتظام',
  'header.account.connected': 'منسلک نہیں',
  'header.account.name': 'اکاؤنٹ',
  'header.help': 'مدد',
  // home.empty
  'home.empty.title': 'Discord سے منسلک نہیں',
  'home.empty.action': 'اکاؤنٹ منسلک کریں',
  'home.empty.desc':
    'اوپر بائیں جانب اکاؤنٹ چِپ پر کلک کریں، منسلک ہونے کے لیے اپنا ٹوکن پیسٹ کریں اور ایکسپورٹ شروع کریں۔',
  // home.channel
  'home.channel.none': 'کوئی چینل منتخب نہیں',
  'home.channel.manual': {
    one: '{count} چینل دستی طور پر دیا گیا',
    other: '{count} چینل دستی طور پر دیے گئے',
  },
  'home.channel.manualIds': {
    one: '{count} چینل ID دستی طور پر دی گئی',
    other: '{count} چینل IDs دستی طور پر دی گئیں',
  },
  'home.channel.pick': 'ایکسپورٹ کے لیے چینل منتخب کرنے کو کلک کریں',
  'home.channel.extra': ' + {count} دستی',
  'home.channel.multi': {
    one: '{count} چینل منتخب{extra} · بیک وقت ایکسپورٹ',
    other: '{count} چینل منتخب{extra} · بیک وقت ایکسپورٹ',
  },
  // home.range
  'home.range.label': '⏱ وقت کی حد',
  'home.range.presets': 'وقت کی حد کے پہلے سے طے شدہ انتخاب',
  'home.range.1d': 'پچھلے 24 گھنٹے',
  'home.range.7d': 'پچھلے 7 دن',
  'home.range.30d': 'پچھلے 30 دن',
  'home.range.month': 'اس مہینے',
  'home.range.year': 'اس سال',
  'home.range.all': 'پوری تاریخ',
  'home.range.custom': 'حسبِ منشا',
  'home.range.start': 'سے',
  'home.range.end': 'تک',
  'home.range.startDate': 'آغاز کی تاریخ',
  'home.range.startTime': 'آغاز کا وقت',
  'home.range.endDate': 'اختتام کی تاریخ',
  'home.range.endTime': 'اختتام کا وقت',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 آؤٹ پٹ کا مقام',
  'home.output.vars': 'ٹیمپلیٹ متغیرات',
  'home.output.vars.title': 'پاتھ ٹیمپلیٹ کے متغیرات دکھائیں',
  'home.output.path': 'آؤٹ پٹ پاتھ',
  'home.output.remember': 'یاد رکھیں',
  'home.output.modeDir': 'ڈائریکٹری موڈ: ہر چینل اپنی الگ فائل میں محفوظ ہوتا ہے، جس کا نام خود بخود رکھا جاتا ہے۔',
  'home.output.modeFile': 'فائل موڈ: پاتھ جوں کا توں استعمال ہوتا ہے؛ %C / %G ہر چینل کے لیے بدل دیے جاتے ہیں۔',
  'home.output.update': 'اس فولڈر کا آرکائیو اپ ڈیٹ کریں',
  'home.output.updateHint':
    'صرف وہ پیغامات ایکسپورٹ کرتا ہے جو اس فولڈر میں پہلے سے موجود آخری پیغام کے بعد کے ہیں، پچھلی فائلوں کے ساتھ نئی فائلوں میں۔ آرکائیو ہونے کے بعد ترمیم شدہ یا حذف کیے گئے پیغامات جیسے تھے ویسے ہی رہتے ہیں۔',
  'home.output.vars.hint': 'کرسر کی جگہ داخل کرنے کے لیے کسی متغیر پر کلک کریں',
  'home.output.vars.collapse': 'سمیٹیں',
  'home.output.vars.ruleTitle': 'اصول',
  'home.output.vars.rule':
    'کئی چینل ایکسپورٹ کرتے وقت پاتھ ایک <strong>ڈائریکٹری</strong> ہو سکتا ہے (بغیر ایکسٹینشن — فائل کا نام ایپ بناتی ہے)، یا اس میں <strong>%C</strong> جیسے متغیرات ہو سکتے ہیں (ہر چینل کے لیے ایک فائل)۔ متغیرات کے بغیر مقررہ فائل نام سے چینل ایک دوسرے کو اوور رائٹ کر دیں گے۔',
  'home.output.var.channelName': 'چینل کا نام',
  'home.output.var.channelId': 'چینل ID',
  'home.output.var.categoryName': 'زمرے کا نام',
  'home.output.var.categoryId': 'زمرہ ID',
  'home.output.var.guildName': 'سرور کا نام',
  'home.output.var.guildId': 'سرور ID',
  'home.output.var.categoryPos': 'زمرے کی ترتیب',
  'home.output.var.channelPos': 'چینل کی ترتیب',
  'home.output.var.date': 'تاریخ',
  'home.output.var.startDate': 'آغاز کی تاریخ',
  'home.output.var.endDate': 'اختتام کی تاریخ',
  'home.output.var.literal': 'لفظی %',
  // home.format
  'home.format.label': '📄 فارمیٹ',
  'home.format.group': 'ایکسپورٹ فارمیٹ',
  // home.export
  'home.export.button': 'ایکسپورٹ کریں',
  'home.export.running': 'ایکسپورٹ ہو رہا ہے…',
  'home.export.needAccount': 'پہلے اپنا Discord اکاؤنٹ منسلک کریں',
  'home.export.needChannel': 'پہلے ایکسپورٹ کے لیے چینل منتخب کریں',
  'home.export.done': {
    one: '✓ ایکسپورٹ مکمل · {count} پیغام لکھا گیا',
    other: '✓ ایکسپورٹ مکمل · {count} پیغامات لکھے گئے',
  },
  'home.export.cancelledDone': {
    one: '⏹ ایکسپورٹ منسوخ ہو گیا · {count} پیغام لکھا گیا',
    other: '⏹ ایکسپورٹ منسوخ ہو گیا · {count} پیغامات لکھے گئے',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} نیا پیغام شامل ہوا',
    other: '{channel}: {count} نئے پیغامات شامل ہوئے',
  },
  'home.export.channelUpToDate': '{channel}: تازہ ترین',
  'home.export.locate': 'فائل دکھائیں',
  'home.export.openFolder': 'متعلقہ فولڈر کھولیں',
  'home.export.failed': {
    one: '{count} چینل کا ایکسپورٹ ناکام رہا',
    other: '{count} چینلز کا ایکسپورٹ ناکام رہا',
  },
  'home.export.warnings': {
    one: '{count} انتباہ',
    other: '{count} انتباہات',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'ایکسپورٹ ہو رہا ہے',
  'home.export.cancel': 'ایکسپورٹ منسوخ کریں',
  'home.export.cancelling': 'منسوخ کیا جا رہا ہے…',
  'home.export.wait.rateLimit': 'سروس کی شرح کی حد کا انتظار · {seconds} سیکنڈ',
  'home.export.wait.serverError': 'سروس میں خرابی، دوبارہ کوشش {attempt}/{max} · {seconds} سیکنڈ',
  'home.export.wait.lostConnection': 'کنکشن ٹوٹ گیا، دوبارہ کوشش {attempt}/{max} · {seconds} سیکنڈ',
  'home.export.running.channels': 'برآمد ہونے والے چینل',
  'home.export.notWritten': 'نہیں لکھے گئے: {channels}',
  // home.toast
  'home.toast.connectFirst': 'پہلے اپنا Discord اکاؤنٹ منسلک کریں',
  'home.toast.badRange': 'وقت کی حد کا فارمیٹ غلط ہے',
  'home.toast.cannotOpenFolder': 'فولڈر نہیں کھل سکا',
  'home.toast.cannotLocate': 'فائل نہیں دکھائی جا سکی',
  'home.toast.cannotLocateWhy': 'فائل نہیں دکھائی جا سکی: {reason}۔ دکھائے گئے راستے سے خود کھولیں۔',
  'home.toast.cannotOpenFolderWhy': 'فولڈر نہیں کھل سکا: {reason}۔ دکھائے گئے راستے سے خود کھولیں۔',
  'home.toast.pathFixed': 'متغیرات کے بغیر مقررہ فائل نام — چینل ایک دوسرے کو اوور رائٹ کر دیں گے',
  'home.toast.range.startDate': 'آغاز کی تاریخ YYYY/MM/DD فارمیٹ میں ہونی چاہیے',
  'home.toast.range.endDate': 'اختتام کی تاریخ YYYY/MM/DD فارمیٹ میں ہونی چاہیے',
  'home.toast.range.startTime': 'آغاز کا وقت HH:mm:ss فارمیٹ میں ہونا چاہیے',
  'home.toast.range.endTime': 'اختتام کا وقت HH:mm:ss فارمیٹ میں ہونا چاہیے',
  'home.toast.range.missingEnd': 'براہِ کرم اختتام کا وقت درج کریں',
  'home.toast.range.startAfterEnd': 'آغاز کا وقت اختتام کے وقت کے بعد نہیں ہو سکتا',
  'home.toast.channelsFailed': {
    one: '{count} چینل کا ایکسپورٹ ناکام رہا',
    other: '{count} چینلز کا ایکسپورٹ ناکام رہا',
  },
  'home.toast.done': {
    one: 'ایکسپورٹ مکمل: {count} فائل',
    other: 'ایکسپورٹ مکمل: {count} فائلیں',
  },
  'home.toast.cancelled': 'ایکسپورٹ منسوخ ہو گیا: مکمل ہونے والے چینلز کی فائلیں محفوظ رہیں گی',
  // home.adv
  'home.adv.partitionCount': {
    one: 'ہر {count} پیغام پر تقسیم',
    other: 'ہر {count} پیغامات پر تقسیم',
  },
  'home.adv.partitionSize': 'تقسیم {value}',
  'home.adv.filter': 'فلٹر کے اصول',
  'home.adv.reverse': 'الٹی ترتیب',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'میڈیا ڈاؤن لوڈ کریں',
  'home.adv.reuse': 'میڈیا دوبارہ استعمال کریں',
  'home.adv.locale': 'لوکیل {value}',
  'home.adv.utc': 'UTC میں تبدیلی',
  'home.adv.thread': 'تھریڈ {value}',
  'home.adv.assetsDir': 'حسبِ منشا میڈیا ڈائریکٹری',
  'home.adv.none': 'کوئی نہیں',
  // account
  'account.title': 'Discord اکاؤنٹ',
  'account.tab.user': 'یوزر ٹوکن',
  'account.tab.bot': 'بوٹ ٹوکن',
  'account.token.placeholder': 'ٹوکن پیسٹ کریں',
  'account.token.hint.user':
    'یوزر ٹوکن سے وہ ہر سرور پڑھا جا سکتا ہے جس میں آپ شامل ہیں (Discord کی سروس کی شرائط کے تابع)۔',
  'account.token.hint.bot': 'بوٹ ٹوکن صرف وہی سرور پڑھ سکتا ہے جن کی اجازت اسے سرور ایڈمن نے دی ہو۔',
  'account.token.help.title': 'ٹوکن حاصل کرنا نہیں آتا؟',
  'account.token.user.steps':
    '<b>یوزر ٹوکن</b>\n' +
    '1. براؤزر میں <a href="https://discord.com/app">Discord ویب ایپ</a> کھولیں اور سائن ان کریں\n' +
    '2. <b>F12</b> دبائیں، <b>Network</b> ٹیب پر جائیں اور صفحہ دوبارہ لوڈ کریں\n' +
    '3. <code>/api/v9/…</code> کی کسی بھی درخواست پر کلک کریں، <b>Request Headers</b> کھولیں اور <code>authorization</code> کی قدر کاپی کریں',
  'account.token.bot.steps':
    '<b>بوٹ ٹوکن</b>\n' +
    '1. <a href="https://discord.com/developers/applications">Discord Developer Portal</a> کھولیں اور ایک ایپلیکیشن بنائیں یا منتخب کریں\n' +
    '2. <b>Bot</b> میں <b>Reset Token</b> پر جائیں اور ٹوکن کاپی کریں (یہ صرف ایک بار دکھایا جاتا ہے)\n' +
    '3. <b>Message Content Intent</b> آن کریں، پھر <b>OAuth2 URL Generator</b> سے بوٹ کو مدعو کریں (scope <code>bot</code>؛ اجازتیں View Channels اور Read Message History)',
  'account.token.help.desc':
    'Quillbox براؤزر ایکسٹینشن کو کسی ٹوکن کی ضرورت نہیں: یہ اسی Discord ٹیب سے براہِ راست ایکسپورٹ کرتی ہے جس میں آپ سائن ان ہیں، مکمل طور پر آپ کے کمپیوٹر پر۔',
  'account.token.help.btn': 'ٹوکن کے بغیر ایکسپورٹ کریں (براؤزر ایکسٹینشن)',
  'account.error.empty': 'براہِ کرم ٹوکن درج کریں',
  'account.error.invalid': 'غلط ٹوکن',
  'account.ok.connected': 'منسلک: {name}',
  'account.ok.disconnected': 'منقطع ہو گیا',
  'account.connected.current': 'موجودہ اکاؤنٹ:',
  'account.connected.loaded': '{guilds} · {channels} لوڈ ہو گئے',
  'account.connected.serverCount': {
    one: '{count} سرور',
    other: '{count} سرور',
  },
  'account.connected.channelCount': {
    one: '{count} چینل',
    other: '{count} چینلز',
  },
  'account.connected.disconnect': 'منقطع کریں',
  'account.connect': 'منسلک کریں',
  'account.connecting': 'منسلک ہو رہا ہے…',
  'account.close': 'بند کریں',
  // drawer
  'drawer.aria': 'ایکسپورٹ کے لیے چینل منتخب کریں',
  'snackbar.region': 'اطلاعات',
  'drawer.step1.title': 'سرور منتخب کریں',
  'drawer.step1.selected': {
    one: '{count} چینل منتخب ہوا',
    other: '{count} چینلز منتخب ہوئے',
  },
  'drawer.step1.search': 'سرور تلاش کریں…',
  'drawer.step1.noMatch': 'کوئی مماثل سرور نہیں',
  'drawer.step1.empty': 'کوئی سرور دستیاب نہیں',
  'drawer.step1.channelCount': {
    one: '{count} چینل',
    other: '{count} چینلز',
  },
  'drawer.step1.tip': 'پہلے ایک سرور منتخب کریں، پھر اس میں چینل منتخب کریں۔',
  'drawer.step1.done': 'مکمل ({count})',
  'drawer.step2.back': 'سرور کی فہرست پر واپس',
  'drawer.step2.title': 'چینل',
  'drawer.step2.selected': {
    one: '{count} منتخب',
    other: '{count} منتخب',
  },
  'drawer.step2.search': 'چینل تلاش کریں…',
  'drawer.step2.noMatch': 'کوئی مماثل چینل نہیں',
  'drawer.step2.empty': 'اس سرور میں دکھانے کے لیے کوئی چینل نہیں',
  'drawer.step2.forum': '(فورم، ایکسپورٹ نہیں ہو سکتا)',
  'drawer.step2.tip': {
    one: '{name} · اس سرور میں {count} منتخب',
    other: '{name} · اس سرور میں {count} منتخب',
  },
  'drawer.step2.total': {
    one: 'کل {count} چینل منتخب ہوا',
    other: 'کل {count} چینلز منتخب ہوئے',
  },
  'drawer.selectAll': 'سب منتخب کریں',
  'drawer.deselectAll': 'سب کا انتخاب ختم کریں',
  'drawer.selectAllOf': '{name} میں سب منتخب کریں',
  'drawer.dm': 'براہِ راست پیغامات',
  // date
  'date.picker': 'تاریخ منتخب کریں',
  'date.prevMonth': 'پچھلا مہینہ',
  'date.nextMonth': 'اگلا مہینہ',
  'date.hint': 'تاریخ منتخب کریں',
  'date.hintRange': 'اختتام کے لیے دوسری تاریخ منتخب کریں',
  'date.hintTime': 'تاریخ اور وقت منتخب کریں',
  'date.today': 'آج',
  'date.now': 'ابھی',
  'date.hour': 'گھنٹہ',
  'date.minute': 'منٹ',
  'date.second': 'سیکنڈ',
  'date.aria': 'تاریخ منتخب کنندہ',
  'date.timePicker': 'ترمیم کے لیے وقت منتخب کریں',
  'date.label.time': 'وقت',
  'date.label.hour': 'گھنٹہ',
  'date.label.minute': 'منٹ',
  'date.label.second': 'سیکنڈ',
  'date.label.start': 'آغاز',
  'date.label.end': 'اختتام',
  'date.label.startTime': 'آغاز کا وقت',
  'date.label.endTime': 'اختتام کا وقت',
  'date.week.0': 'پیر',
  'date.week.1': 'منگل',
  'date.week.2': 'بدھ',
  'date.week.3': 'جمعرات',
  'date.week.4': 'جمعہ',
  'date.week.5': 'ہفتہ',
  'date.week.6': 'اتوار',
  // settings.account
  'settings.account.title': 'Discord اکاؤنٹ',
  'settings.account.desc':
    'ٹوکن چینل اور پیغامات پڑھنے کے لیے استعمال ہوتا ہے۔ اسے اس کمپیوٹر پر محفوظ کرنا ہے یا نہیں، یہ آپ کی مرضی ہے۔',
  'settings.account.status': 'کنکشن کی حالت',
  'settings.account.connected': '● منسلک · {name}',
  'settings.account.disconnected': '○ منسلک نہیں',
  'settings.account.tokenType': 'ٹوکن کی قسم',
  'settings.account.tokenType.hint.user': 'ہر وہ سرور پڑھ سکتا ہے جس میں آپ شامل ہیں',
  'settings.account.tokenType.hint.bot': 'صرف اجازت یافتہ سرور پڑھ سکتا ہے',
  'settings.account.remember': 'ٹوکن یاد رکھیں',
  'settings.account.remember.hint': 'بند ہونے پر یہ صرف اس سیشن تک رکھا جاتا ہے',
  'settings.account.actions': 'کارروائیاں',
  'settings.account.change': 'اکاؤنٹ تبدیل کریں',
  'settings.account.clear': 'اسناد صاف کریں',
  'settings.account.cleared': 'مقامی اسناد صاف کر دی گئیں',
  // settings.export
  'settings.export.title': 'ایکسپورٹ کی ترتیبات',
  'settings.export.desc':
    'یہ Logwright کے CLI سوئچز کے مطابق ہیں۔ ہوم پر آپ چینل، وقت اور فارمیٹ جلدی بدل سکتے ہیں؛ باقی سب یہاں ہے۔',
  // settings.scope
  'settings.scope.title': 'دائرہ',
  'settings.scope.desc': 'ایکسپورٹ کے لیے چینل اور تھریڈ منتخب کریں',
  'settings.scope.label': 'ایکسپورٹ کا دائرہ',
  'settings.scope.hint':
    'ہوم پر چینل کارڈ پر کلک کریں، ایک سرور منتخب کریں، پھر اس میں چینل منتخب کریں۔ تعداد یہاں دکھائی جاتی ہے۔',
  'settings.scope.selected': 'منتخب چینل',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'منتخب کریں ←',
  'settings.scope.manual': 'دستی ID',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'اوپر نشان زد چینل استعمال کرنے کے لیے خالی چھوڑ دیں۔ <b>زمرہ ID</b> اس زمرے کے تمام چینلز میں پھیل جاتی ہے؛ کئی ID کو کوما سے الگ کریں۔',
  'settings.scope.manual.notIds': {
    one: '{text} چینل ID نہیں ہے',
    other: '{text} چینل IDs نہیں ہیں',
  },
  // settings.output
  'settings.output.title': 'آؤٹ پٹ',
  'settings.output.desc': 'آؤٹ پٹ پاتھ · تقسیم · فارمیٹ',
  'settings.output.path': 'طے شدہ آؤٹ پٹ پاتھ',
  'settings.output.path.hint':
    'آؤٹ پٹ فائل یا ڈائریکٹری کا پاتھ۔ ڈائریکٹری دینے پر فائلوں کے نام خود بخود بنتے ہیں۔ ٹیمپلیٹ متغیرات:',
  'settings.output.partition': 'تقسیم',
  'settings.output.partition.none': 'کوئی نہیں',
  'settings.output.partition.count': 'پیغامات کی تعداد کے لحاظ سے',
  'settings.output.partition.size': 'فائل کے سائز کے لحاظ سے',
  'settings.output.partition.hint': 'سائز کے لیے 10mb / 500kb جیسی اکائیاں لکھیں؛ تعداد کے لیے صرف ہندسہ لکھیں۔',
  'settings.output.format': 'طے شدہ فارمیٹ',
  'settings.output.format.hint':
    'ہوم پر فارمیٹ بدلنے سے یہ طے شدہ فارمیٹ عارضی طور پر بدل جاتا ہے؛ اگلی بار ایپ کھولنے پر یہی واپس آ جاتا ہے۔',
  // settings.filter
  'settings.filter.title': 'فلٹر',
  'settings.filter.desc': 'پیغامات کا فلٹر اور ترتیب',
  'settings.filter.label': 'پیغام فلٹر',
  'settings.filter.placeholder': 'خالی = کوئی فلٹر نہیں',
  'settings.filter.hint':
    'Logwright کے پیغام فلٹر کا نحو استعمال ہوتا ہے: <code>from:</code>، <code>mentions:</code>، <code>reaction:</code> اور <code>has:</code>، جہاں <code>has:</code> کے ساتھ link، embed، file، video، image، sound، pin یا invite آ سکتا ہے۔',
  'settings.filter.cheat': 'فوری حوالہ',
  'settings.filter.cheat1': 'صرف تصاویر پوسٹ کرنے والے',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'بوٹس کو خارج کریں',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'منسلکہ یا لنک والے',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'گروپ بندی',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'اقتباس شدہ فقرہ',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'الٹی ترتیب',
  'settings.filter.reverse.hint': 'سب سے نئے پہلے',
  'settings.filter.markdown': 'Markdown کے طور پر فارمیٹ کریں',
  // settings.media
  'settings.media.title': 'میڈیا',
  'settings.media.desc': 'منسلکات کا ڈاؤن لوڈ اور دوبارہ استعمال',
  'settings.media.download': 'میڈیا ڈاؤن لوڈ کریں',
  'settings.media.download.hint': 'چیٹ میں موجود تصاویر اور منسلکات مقامی طور پر ڈاؤن لوڈ ہوتے ہیں',
  'settings.media.reuse': 'میڈیا دوبارہ استعمال کریں',
  'settings.media.dir': 'میڈیا ڈائریکٹری',
  'settings.media.dir.placeholder': 'خالی = آؤٹ پٹ پاتھ سے اخذ',
  'settings.media.reuse.hint.on': 'پہلے سے ڈاؤن لوڈ شدہ فائلیں دوبارہ طلب نہیں کی جاتیں',
  'settings.media.reuse.hint.off': 'پہلے "میڈیا ڈاؤن لوڈ کریں" آن کریں',
  'settings.media.reuse.needDownload': 'پہلے "میڈیا ڈاؤن لوڈ کریں" آن کریں',
  // settings.ui
  'settings.ui.title': 'انٹرفیس اور ظاہری شکل',
  'settings.ui.desc': 'صرف ڈسپلے کی ترتیبات؛ ایکسپورٹ شدہ مواد پر ان کا کوئی اثر نہیں۔',
  'settings.ui.theme': 'تھیم',
  'settings.ui.theme.light': 'ہلکی',
  'settings.ui.theme.dark': 'گہری',
  'settings.ui.theme.system': 'سسٹم کے مطابق',
  'settings.ui.language': 'انٹرفیس کی زبان',
  'settings.ui.language.system': 'سسٹم کے مطابق',
  'settings.ui.language.hint':
    'سسٹم کی زبان بدلنے پر یہ بھی بدل جاتی ہے؛ زبان معلوم نہ ہو سکے تو English استعمال ہوتی ہے۔',
  // settings.content
  'settings.content.title': 'مواد اور ٹائم زون',
  'settings.content.desc': 'ایکسپورٹ شدہ فائلوں میں وقت اور مواد کی پیشکش طے کرتا ہے، انٹرفیس کی زبان سے الگ۔',
  'settings.content.locale': 'لوکیل',
  'settings.content.locale.system': 'سسٹم کے مطابق',
  'settings.content.locale.hint': 'ایکسپورٹ شدہ فائلوں میں تاریخ / اعداد کے فارمیٹ پر اثر ڈالتا ہے',
  'settings.content.utc': 'UTC میں تبدیلی',
  'settings.content.utc.hint': 'تمام اوقات UTC میں تبدیل کریں',
  'settings.content.thread': 'تھریڈ شامل کرنا',
  'settings.content.thread.none': 'کوئی نہیں',
  'settings.content.thread.active': 'صرف فعال',
  'settings.content.thread.all': 'تمام',
  'settings.content.thread.hint':
    'تھریڈز کے لیے اضافی API درخواستیں درکار ہیں اور یہ سست ہے؛ فورم چینلز کے تھریڈ الگ سے حاصل کیے جاتے ہیں',
  // settings.network
  'settings.network.title': 'نیٹ ورک اور متوازی عمل',
  'settings.network.desc':
    'درخواستوں کی رفتار اور متوازی عمل کو کنٹرول کرتا ہے — بہت زیادہ ہونے پر Discord کی ریٹ لمٹ لگ سکتی ہے۔',
  'settings.network.rate': 'ریٹ لمٹ حکمتِ عملی',
  'settings.network.rate.optimal': 'معیاری',
  'settings.network.rate.optimal.hint': 'Discord کے بھیجے گئے ہر ریٹ لمٹ ہیڈر کی پابندی کرتا ہے (سب سے محفوظ، طے شدہ)',
  'settings.network.rate.burst': 'نرم',
  'settings.network.rate.burst.hint':
    'صرف یوزر ٹوکن کے لیے مشاورتی حدود کی پابندی کرتا ہے؛ بوٹ ٹوکن بلا روک ٹوک چلتے ہیں (429 پر پھر بھی دوبارہ کوشش ہوتی ہے)',
  'settings.network.rate.disabled': 'جارحانہ',
  'settings.network.rate.disabled.hint': 'ریٹ لمٹ کو مکمل طور پر نظر انداز کرتا ہے — سب سے تیز، لیکن 429 آ سکتا ہے',
  'settings.network.parallel': 'متوازی چینل',
  'settings.network.parallel.hint': 'بیک وقت کتنے چینل ایکسپورٹ ہوں، 1–16',
  'settings.network.proxy': 'پراکسی',
  'settings.network.proxy.system': 'سسٹم',
  'settings.network.proxy.none': 'کوئی نہیں',
  'settings.network.proxy.custom': 'حسبِ منشا',
  'settings.network.proxy.hint.system':
    'ڈیسک ٹاپ کی پراکسی ترتیبات، یا http_proxy اور https_proxy ماحولیاتی متغیرات استعمال کرتا ہے',
  'settings.network.proxy.hint.none': 'کسی پراکسی کے بغیر براہِ راست جڑتا ہے',
  'settings.network.proxy.hint.custom': 'ہر درخواست اسی پراکسی سے گزرتی ہے؛ HTTPS اس میں سے سرنگ کی طرح گزرتا ہے',
  'settings.network.proxy.address': 'پراکسی کا پتہ',
  'settings.network.proxy.address.hint':
    'http://، https://، socks5:// یا socks5h:// (میزبان کے نام پراکسی حل کرتا ہے)، پھر میزبان:پورٹ',
  'settings.network.proxy.invalid':
    'یہ پراکسی کا پتہ نہیں: http://، https://، socks5:// یا socks5h:// سے شروع کریں اور میزبان بتائیں',
  'settings.network.proxy.username': 'صارف نام',
  'settings.network.proxy.password': 'پاس ورڈ',
  'settings.network.proxy.credentials.hint':
    'اختیاری۔ پاس ورڈ سسٹم کی کی رنگ میں رکھا جاتا ہے، ترتیبات کی فائل میں کبھی نہیں',
  // settings.advanced
  'settings.advanced.title': 'جدید',
  'settings.advanced.desc': 'تشخیص اور تعارف۔',
  'settings.advanced.summary': 'فعال جدید اختیارات',
  'settings.advanced.diagnostics': 'نیٹ ورک تشخیص',
  'settings.advanced.check': 'رابطہ جانچیں',
  'settings.advanced.checking': 'جانچ ہو رہی ہے…',
  'settings.advanced.logs': 'لاگ ڈائریکٹری کھولیں',
  'settings.advanced.copy': 'تشخیص کاپی کریں',
  'settings.advanced.copied': 'تشخیص کلپ بورڈ پر کاپی ہو گئی',
  'settings.advanced.copyFailed': 'کاپی ناکام رہی',
  'settings.advanced.connResult': 'رابطے کے نتائج',
  'settings.advanced.connNote':
    'اگر کسی Discord اندراج پر “نیٹ ورک تک رسائی نہیں” دکھائی دے تو یہ کمپیوٹر Discord تک نہیں پہنچ پا رہا (پراکسی / فائر وال / علاقائی پابندی) — یہ ایپ کا مسئلہ نہیں۔',
  'settings.advanced.viaProxy': '{proxy} کے ذریعے',
  // settings.about
  'settings.about.title': 'تعارف',
  'settings.about.desc': 'ورژن کی معلومات اور تازہ ترین بلڈ حاصل کرنے کا طریقہ۔',
  'settings.about.version': 'موجودہ ورژن',
  'settings.about.download': 'تازہ ترین ورژن حاصل کریں',
  'settings.about.download.btn': 'ڈاؤن لوڈ صفحے پر جائیں',
  'settings.about.download.hint': 'اگر خودکار اپ ڈیٹ دستیاب نہ ہو تو ڈاؤن لوڈ صفحے سے تازہ ترین بلڈ لیں',
  'settings.about.downloadFailed': 'ڈاؤن لوڈ صفحہ نہیں کھل سکا',
  'settings.about.update': 'اپ ڈیٹس',
  'settings.about.update.btn': 'اپ ڈیٹس چیک کریں',
  'settings.about.update.hint': 'آغاز پر خود بخود چیک کیا جاتا ہے',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'فائل منتخب کنندہ نہیں کھل سکا',
  'settings.toast.cannotOpenLog': 'لاگ ڈائریکٹری نہیں کھل سکی',
  'settings.toast.cannotOpenLogWhy': 'لاگ فولڈر نہیں کھل سکا: {reason}۔ اس کے بجائے اسے فائل مینیجر میں کھولیں۔',
  // help.faq
  'help.faq.title': 'عمومی سوالات',
  'help.faq.desc': 'جواب دیکھنے کے لیے کسی سوال پر کلک کریں۔',
  'help.faq.connect.q': 'میں اپنا Discord اکاؤنٹ کیسے منسلک کروں؟',
  'help.faq.connect.a':
    'اوپر بائیں کونے میں اکاؤنٹ چِپ پر کلک کریں اور ڈائیلاگ میں اپنا ٹوکن پیسٹ کریں۔ یوزر ٹوکن اور بوٹ ٹوکن مختلف جگہوں سے ملتے ہیں۔\n\n' +
    'یوزر ٹوکن:\n' +
    '1. براؤزر میں Discord ویب ایپ کھولیں اور سائن ان کریں\n' +
    '2. F12 دبائیں ← Network ٹیب ← صفحہ دوبارہ لوڈ کریں\n' +
    '3. کوئی بھی /api/v9/ درخواست تلاش کریں اور اس کے authorization ہیڈر کی قدر کاپی کریں\n\n' +
    'بوٹ ٹوکن:\n' +
    '1. Discord Developer Portal میں ایک ایپلیکیشن بنائیں\n' +
    '2. Bot میں Reset Token دبائیں اور ٹوکن کاپی کریں (صرف ایک بار دکھایا جاتا ہے)\n' +
    '3. OAuth2 URL Generator سے بوٹ کو اپنے سرور میں مدعو کریں\n\n' +
    'Quillbox براؤزر ایکسٹینشن مرحلہ وار رہنمائی کرتی ہے: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'کیا میرا ٹوکن محفوظ ہے؟',
  'help.faq.token-safety.a':
    'ٹوکن دراصل آپ کی لاگ ان سند ہے — اسے کبھی کسی کے ساتھ شیئر نہ کریں۔\n\n' +
    'یہ ایپ آپ کا ٹوکن Discord کے سوا کسی اور سرور کو نہیں بھیجتی۔ ترتیبات ← Discord اکاؤنٹ میں "ٹوکن یاد رکھیں" بند کر دیں تاکہ سند صرف موجودہ سیشن تک رہے۔\n\n' +
    'اگر آپ کو لگے کہ ٹوکن لیک ہو گیا ہے تو فوراً Discord ← ترتیبات ← Devices میں اس کی اجازت ختم کریں۔',
  'help.faq.output-path.q': 'آؤٹ پٹ پاتھ میں %C اور %G کا کیا مطلب ہے؟',
  'help.faq.output-path.a':
    'یہ پاتھ ٹیمپلیٹ کے متغیرات ہیں، جو ایکسپورٹ کے وقت اصل قدروں سے بدل دیے جاتے ہیں:\n\n' +
    '%C چینل کا نام    %c چینل ID      %T زمرے کا نام    %t زمرہ ID\n' +
    '%G سرور کا نام    %g سرور ID      %P زمرے کی ترتیب  %p چینل کی ترتیب\n' +
    '%a آغاز کی تاریخ  %b اختتام کی تاریخ  %d آج          %% لفظی %\n\n' +
    'کئی چینل ایکسپورٹ کرتے وقت پاتھ کا ڈائریکٹری ہونا ضروری ہے (بغیر ایکسٹینشن — فائل کا نام ایپ بناتی ہے) یا اس میں %C جیسا فی چینل متغیر ہونا چاہیے — ورنہ تمام چینل ایک ہی فائل میں لکھیں گے اور ایک دوسرے کو اوور رائٹ کر دیں گے۔',
  'help.faq.format.q': 'کون سے ایکسپورٹ فارمیٹ دستیاب ہیں؟',
  'help.faq.format.a':
    'پانچ فارمیٹ، بالکل Logwright کے مطابق:\n\n' +
    'Text           سادہ متن، جلدی پڑھنے کے لیے بہترین\n' +
    'HTML (Dark)    گہری تھیم والا ویب صفحہ، Markdown رینڈرنگ کے ساتھ\n' +
    'HTML (Light)   ہلکی تھیم والا ویب صفحہ\n' +
    'CSV            جدول، Excel / Numbers کے لیے موزوں\n' +
    'JSON           منظم ڈیٹا، مزید پروسیسنگ کے لیے مثالی\n\n' +
    'ایکسپورٹ شدہ HTML براہِ راست براؤزر میں کھلتا ہے؛ تصاویر اور ایموجی اسی میں دکھائی دیتے ہیں یا لنک کی صورت میں ہوتے ہیں۔',
  'help.faq.troubleshoot.q': 'اگر ایکسپورٹ ناکام ہو جائے تو کیا کریں؟',
  'help.faq.troubleshoot.a':
    'یہ ترتیب وار جانچیں:\n\n' +
    '1. کیا ٹوکن کی میعاد ختم ہو گئی ہے — نیا ٹوکن کاپی کریں\n' +
    '2. کیا اکاؤنٹ کو چینل پڑھنے کی اجازت ہے — بوٹ ٹوکن کو مدعو کر کے رسائی دینا ضروری ہے\n' +
    '3. کیا وقت کی حد درست ہے — اختتام کا وقت آغاز کے وقت کے بعد ہونا چاہیے\n' +
    '4. کیا ڈسک میں کافی جگہ ہے — میڈیا ڈاؤن لوڈ کے لیے کافی جگہ چاہیے\n\n' +
    'اگر پھر بھی ناکام ہو تو ترتیبات ← جدید میں "تشخیص کاپی کریں" دبائیں اور نتیجہ ہمیں بھیجیں۔',
  // help.token
  'help.token.title': 'اپنا Discord ٹوکن حاصل کریں',
  'help.token.desc':
    'یوزر ٹوکن اور بوٹ ٹوکن حاصل کرنے کے طریقے بالکل مختلف ہیں — جو آپ کو چاہیے وہ منتخب کریں۔ ٹوکن کے جھنجھٹ سے بچنا چاہتے ہیں؟ براؤزر ایکسٹینشن ٹوکن کے بغیر ایکسپورٹ کرتی ہے۔',
  'help.token.user.title': 'یوزر ٹوکن',
  'help.token.user.step1': 'براؤزر میں Discord ویب ایپ کھولیں اور سائن ان کریں',
  'help.token.user.step2': 'F12 دبائیں ← Network ٹیب ← صفحہ دوبارہ لوڈ کریں',
  'help.token.user.step3':
    'کسی بھی /api/v9/ درخواست سے authorization ہیڈر کاپی کریں، پھر اسے اکاؤنٹ ڈائیلاگ میں پیسٹ کریں',
  'help.token.bot.title': 'بوٹ ٹوکن',
  'help.token.bot.step1': 'Discord Developer Portal میں ایک ایپلیکیشن بنائیں',
  'help.token.bot.step2': 'Bot میں Reset Token دبائیں اور ٹوکن کاپی کریں (صرف ایک بار دکھایا جاتا ہے)',
  'help.token.bot.step3': 'بوٹ کو اپنے سرور میں مدعو کریں، پھر ٹوکن اکاؤنٹ ڈائیلاگ میں پیسٹ کریں',
  'help.token.btn': 'ٹوکن کے بغیر ایکسپورٹ کریں (براؤزر ایکسٹینشن)',
  'help.token.note':
    'براؤزر ایکسٹینشن کو ٹوکن کی ضرورت نہیں: یہ وہ Discord ٹیب پڑھتی ہے جس میں آپ پہلے سے سائن ان ہیں اور سب کچھ مقامی طور پر ایکسپورٹ کرتی ہے۔',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'آغاز کریں',
  'help.start.desc': 'پہلے ایکسپورٹ تک تین مراحل۔',
  'help.start.step1': 'اپنا اکاؤنٹ منسلک کریں',
  'help.start.step1d': 'اوپر بائیں جانب اکاؤنٹ چِپ پر کلک کریں اور اپنا Discord ٹوکن پیسٹ کریں',
  'help.start.step2': 'چینل منتخب کریں',
  'help.start.step2d':
    'ہوم پر چینل کارڈ پر کلک کریں، ایک سرور منتخب کریں، پھر چینلز پر نشان لگائیں؛ وقت کی حد کے لیے پہلے سے طے شدہ انتخاب موجود ہیں',
  'help.start.step3': 'ایکسپورٹ کریں',
  'help.start.step3d':
    'آؤٹ پٹ کا مقام اور فارمیٹ تصدیق کریں، پھر ایکسپورٹ کریں دبائیں۔ اس کے فوراً بعد آپ فائل دیکھ سکتے ہیں۔',
  'help.start.link1': 'کیسے منسلک کریں؟',
  'help.start.link2': 'پاتھ متغیرات',
  'help.start.link3': 'فارمیٹس کا موازنہ',
  // help.more
  'help.more.title': 'مزید مدد چاہیے؟',
  'help.more.desc': 'کوئی خرابی ملی یا کوئی فیچر چاہیے؟ ہمیں بتائیں۔',
  'help.more.settings': 'مسئلہ حل کرنے کے لیے ترتیبات کھولیں',
  'help.more.site': 'Quillbox ویب سائٹ دیکھیں',
  // footer
  'footer.poweredBy': 'Quillbox — پیشہ ور Discord ٹول ساز۔ 👉 مزید ٹولز حاصل کریں',
  // app
  'app.autoConnect.failed': 'خودکار کنکشن ناکام رہا: {error}',
  // settings.diag
  'settings.diag.failed': 'جانچ ناکام رہی',
  'settings.diag.tokenUnset': '(سیٹ نہیں)',
  'settings.diag.rangeUnlimited': 'لامحدود',
  // update
  'update.available': 'ورژن {version} دستیاب ہے',
  'update.install': 'اپ ڈیٹ کریں',
  'update.downloading': 'اپ ڈیٹ ڈاؤن لوڈ ہو رہی ہے…',
  'update.none': 'آپ کے پاس تازہ ترین ورژن ہے',
  'update.checking': 'اپ ڈیٹس چیک ہو رہی ہیں…',
  'update.failed': 'اپ ڈیٹ ناکام رہی',
  'update.checkFailed': 'اپ ڈیٹس کی جانچ نہیں ہو سکی: {reason}',
  'update.installedRestartLater': 'اپ ڈیٹ انسٹال ہو گئی — ایکسپورٹ مکمل ہونے پر ایپ دوبارہ شروع کریں',
  'update.packageManager': 'سسٹم کے پیکیج مینیجر سے انسٹال کیا گیا — Quillbox کو اسی کے ذریعے اپ ڈیٹ کریں',
  // engine
  'account.emptyToken': 'ٹوکن درج کریں۔',
  'listing.serverUnreachable': 'سرور {id} پڑھا نہیں جا سکتا: {message}',
  'listing.directMessagesUnreachable': 'براہِ راست پیغامات پڑھے نہیں جا سکتے: {message}',
  'status.invalidToken': 'ٹوکن غلط ہے یا اس کی میعاد ختم ہو چکی ہے۔',
  'status.noAccess': 'اس وسیلے تک رسائی نہیں۔',
  'status.notFound': 'نہیں ملا۔',
  'status.rateLimited': 'بہت زیادہ درخواستیں: ریٹ لمٹ لگ گئی ہے۔',
  'status.serviceError': 'Discord سروس کی خرابی ({status})۔',
  'status.requestFailedWithDetail': 'درخواست ناکام رہی: {detail}',
  'status.requestFailed': 'درخواست ناکام رہی ({status})۔',
  'discovery.channelUnreachable': 'چینل {id} پڑھا نہیں جا سکتا: {message}',
  'discovery.categoryOutsideServer': 'زمرہ {id} کسی سرور میں نہیں، اس لیے اسے پھیلایا نہیں جا سکتا',
  'discovery.categoryWithoutChannels': 'زمرہ {name} میں ایکسپورٹ کے قابل کوئی چینل نہیں',
  'discovery.forumNotExportable':
    'فورم {name} کو براہِ راست ایکسپورٹ نہیں کیا جا سکتا (اس کی پوسٹس ایکسپورٹ کرنے کے لیے تھریڈ شامل کرنا آن کریں)',
  'discovery.notAnId': '“{text}” چینل ID نہیں ہے، اس لیے چھوڑ دیا گیا',
  'run.nothingToExport': 'ایکسپورٹ کے لیے کوئی چینل نہیں۔',
  'run.channelWithoutMessages': '{channel}: کوئی پیغام نہیں',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': '{channel} ایکسپورٹ ہو رہا ہے',
  'run.retrying': 'کنکشن ٹوٹ گیا، دوبارہ کوشش {attempt}/{max}',
  'run.retryingServerError': 'سروس کی خرابی، دوبارہ کوشش {attempt}/{max}',
  'run.rateLimited': 'ریٹ لمٹ، {seconds} سیکنڈ انتظار',
  'run.engineReturnedNothing': 'ایکسپورٹ ناکام: انجن نے کچھ واپس نہیں کیا',
  'run.outputPathMissing': 'پہلے آؤٹ پٹ پاتھ سیٹ کریں۔',
  'run.outputPathOverwrites':
    'کئی چینل ایکسپورٹ کرتے وقت آؤٹ پٹ پاتھ ایک فولڈر ہونا چاہیے یا اس میں %C جیسا چینل متغیر ہونا چاہیے؛ ورنہ چینل ایک دوسرے کو اوور رائٹ کر دیں گے۔',
  'run.mediaDownloadsFailed': {
    one: '{count} میڈیا فائل ڈاؤن لوڈ نہ ہو سکی؛ اس کا لنک آن لائن پتے کی طرف اشارہ کرتا ہے: {files}',
    other: '{count} میڈیا فائلیں ڈاؤن لوڈ نہ ہو سکیں؛ ان کے لنک آن لائن پتے کی طرف اشارہ کرتے ہیں: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} میڈیا فائل ڈاؤن لوڈ نہ ہو سکی؛ اس کا لنک آن لائن پتے کی طرف اشارہ کرتا ہے: {files} اور مزید {more}',
    other:
      '{count} میڈیا فائلیں ڈاؤن لوڈ نہ ہو سکیں؛ ان کے لنک آن لائن پتے کی طرف اشارہ کرتے ہیں: {files} اور مزید {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} تلاش ناکام رہی؛ اراکین کے نام، رول کے رنگ، ری ایکشن دینے والے صارفین یا دعوت نامے غائب ہو سکتے ہیں',
    other:
      '{channel}: {count} تلاشیں ناکام رہیں؛ اراکین کے نام، رول کے رنگ، ری ایکشن دینے والے صارفین یا دعوت نامے غائب ہو سکتے ہیں',
  },
  'run.recordsSkipped': {
    one: '{channel}: ایسا {count} ریکارڈ چھوڑ دیا گیا جو پیغام نہیں (یا جس کی id نہیں)',
    other: '{channel}: ایسے {count} ریکارڈ چھوڑ دیے گئے جو پیغام نہیں (یا جن کی id نہیں)',
  },
  'run.outputPathShared':
    '{channel}: اس ایکسپورٹ کا ایک اور چینل بھی اسی فائل پر پہنچتا ہے؛ یہ چینل {path} میں لکھا جا رہا ہے',
  'run.outputRenamed':
    '{channel}: اس نام کی فائل پہلے سے موجود ہے اور اسے برقرار رکھا گیا ہے؛ یہ ایکسپورٹ {path} میں لکھا جا رہا ہے',
  'run.upToDate': '{channel}: تازہ ترین، کچھ نیا نہیں',
  'run.archiveMismatch':
    'اس فولڈر کا آرکائیو {option} {archived} کے ساتھ لکھا گیا تھا، جبکہ یہ ایکسپورٹ {asked} مانگتا ہے؛ وہی اختیارات استعمال کریں، یا نیا آرکائیو شروع کرنے کے لیے کسی دوسرے فولڈر میں ایکسپورٹ کریں',
  'run.archiveBusy': 'ایک اور ایکسپورٹ {path} میں آرکائیو اپ ڈیٹ کر رہا ہے؛ اس کے مکمل ہونے پر دوبارہ کوشش کریں',
  'run.archiveUnreadable': 'آرکائیو ریکارڈ {path} پڑھا نہیں جا سکا: {message}',
  'run.archiveNeedsFolder': 'آرکائیو اپ ڈیٹ کرنے کے لیے آؤٹ پٹ پاتھ ایک فولڈر یا ٹیمپلیٹ ہونا چاہیے',
  'run.archiveForwardOnly': 'آرکائیو سب سے پرانے پیغام سے شروع ہو کر اپ ڈیٹ ہوتا ہے: الٹی ترتیب بند کریں',
  'job.timeError': 'ایکسپورٹ کے وقت میں خرابی۔',
  'job.endBeforeStart': 'اختتام کا وقت آغاز کے وقت سے بعد کا ہونا چاہیے۔',
  'job.tokenRefused': 'تصدیقی ٹوکن غلط ہے۔',
  'job.channelAccessMissing': 'اس چینل تک رسائی نہیں۔',
  'job.channelNotFound': 'دی گئی ID والا چینل نہیں ملا۔',
  'job.channelInfoFailed': 'چینل کی معلومات حاصل نہیں ہو سکیں',
  'job.apiError': 'Discord API کی خرابی: {status}',
  'job.pagingStalled': 'پیغامات کے صفحات آگے نہیں بڑھے: سروس نے کوئی صفحہ دہرایا یا پیچھے چلی گئی۔',
  'job.exportFailed': 'ایکسپورٹ ناکام رہا',
  'job.exportFailedWithReason': 'ایکسپورٹ ناکام: {reason}',
  'job.exportCancelled': 'ایکسپورٹ منسوخ کر دیا گیا۔',
  'job.filterInvalid': 'غلط فلٹر اظہار: {message}',
  'filter.unparsable': 'فلٹر اظہار یہاں سے آگے پڑھا نہیں جا سکتا: {message}',
  'file.createFolderFailed': 'فولڈر نہیں بن سکا ({path}): {message}',
  'file.writeFailed': 'فائل نہیں لکھی جا سکی ({path}): {message}',
  'file.downloadFailedStatus': 'ڈاؤن لوڈ ناکام: HTTP {status}',
  'request.refusedHost': 'درخواست مسترد، اس ہوسٹ کی اجازت نہیں: {url}',
  'request.badMethod': 'غلط HTTP طریقہ',
  'request.sendFailed': 'نیٹ ورک درخواست ناکام رہی: {message}',
  'request.bodyReadFailed': 'جواب پڑھنے میں ناکامی: {message}',
  'request.bodyUndecodable': 'درخواست کا مواد ڈی کوڈ نہیں ہو سکا: {message}',
  'request.clientFailed': 'HTTP کلائنٹ سیٹ اپ نہیں ہو سکا: {message}',
  'request.proxyUnreachable': 'پراکسی {proxy} تک نہیں پہنچا جا سکا: {message}',
  'request.proxyRefused': 'پراکسی {proxy} نے درخواست مسترد کر دی: {message}',
  'request.proxyCredentials': 'پراکسی {proxy} دوسری اسناد مانگ رہا ہے: {message}',
  'diag.reachable': 'قابل رسائی (HTTP {status})',
  'diag.timedOut': 'وقت ختم ہو گیا (نیٹ ورک تک رسائی نہیں)',
  'diag.refused': 'کنکشن مسترد (نیٹ ورک تک رسائی نہیں)',
  'file.writeRefusedNul': 'فائل نہیں لکھی جا سکی: راستے میں NUL حرف ہے',
  'file.pathRefusedNul': 'غلط راستہ: اس میں NUL حرف ہے',
  'file.listRefusedNul': 'فولڈر نہیں پڑھا جا سکا: راستے میں NUL حرف ہے',
  'file.pathNotAbsolute': 'مکمل راستہ نہیں ہے: {path}',
  'file.listFailed': 'فولڈر نہیں پڑھا جا سکا ({path}): {message}',
  'file.downloadFailed': 'ڈاؤن لوڈ ناکام ({url}): {message}',
  'file.downloadReadFailed': 'ڈاؤن لوڈ کیا گیا مواد نہیں پڑھا جا سکا ({url}): {message}',
  'file.downloadFailedHttp': 'ڈاؤن لوڈ ناکام ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'فولڈر نہیں کھل سکا: {message}',
  'file.pickerTitle': 'محفوظ کرنے کی جگہ منتخب کریں',
  'file.pickerFailed': 'فائل منتخب کنندہ نہیں کھل سکا: {message}',
  'settingsFile.readFailed': 'ترتیبات نہیں پڑھی جا سکیں: {message}',
  'settingsFile.parseFailed': 'ترتیبات کا تجزیہ نہیں ہو سکا: {message}',
  'settingsFile.writeFailed': 'ترتیبات نہیں لکھی جا سکیں: {message}',
  'settingsFile.createFolderFailed': 'ترتیبات کا فولڈر نہیں بن سکا: {message}',
  'command.notFound': 'کمانڈ {name} نہیں ملی',
  'command.argsNotMap': 'کمانڈ `{name}` کے لیے غلط آرگیومنٹس: غلط قسم: {kind}، آبجیکٹ متوقع تھا',
  'command.argMissing': 'کمانڈ `{name}` کے لیے غلط آرگیومنٹ `{key}`: کمانڈ {name} میں لازمی کلید {key} موجود نہیں',
  'command.argWrongType': 'کمانڈ `{name}` کے لیے غلط آرگیومنٹ `{key}`: غلط قسم: {kind}، {expected} متوقع تھا',
  'command.argInvalid': 'کمانڈ `{name}` کے لیے غلط آرگیومنٹ `{key}`: {problem}',
  'command.failed': 'کمانڈ {name} ناکام ہو گئی',
  'command.invalidCall': 'غلط کال: {message}',
  'command.callNotText': 'غلط کال: پیغام کسی کال کا JSON متن ہونا چاہیے',
  'command.noName': 'غلط کال: کمانڈ کا نام نہیں ہے',
  'window.closing': 'ونڈو بند ہو رہی ہے',
  'window.noPanel': 'پینل دکھانے کے لیے کوئی ونڈو نہیں',
  'serve.cannotListen': '127.0.0.1:{port} پر سنا نہیں جا سکتا: {reason}',
  'engine.noExport': 'اس صفحے کی کوئی ایکسپورٹ {id} نہیں',
  'engine.noAccount': 'اس صفحے پر کوئی اکاؤنٹ منسلک نہیں',
  'engine.unknownTokenType': 'نامعلوم ٹوکن کی قسم "{type}"',
  'engine.invalidRequest': 'غلط ایکسپورٹ درخواست: {reason}',
  'updater.checkFailed': 'اپ ڈیٹ کی جانچ ناکام: {message}',
  'updater.failed': 'اپ ڈیٹ ناکام: {message}',
  'updater.notFound': 'اپ ڈیٹ {version} نہیں ملی',
  'updater.relaunchFailed': 'دوبارہ شروع کرنا ناکام',
  'updater.notWebAddress': 'یہ ویب پتا نہیں ہے: {url}',
  description: '{description}',
};

export default ur;
