// Arabic.
import type { Messages } from './en';

const ar: Messages = {
  // common
  'common.cancel': 'إلغاء',
  'common.close': 'إغلاق',
  'common.browse': 'استعراض…',
  'common.edit': 'تعديل ←',
  'common.browseFailed': 'تعذّر فتح منتقي الملفات',
  'common.exportFailed': 'فشل التصدير',
  'common.pickOutputFile': 'اختيار ملف الإخراج',
  'common.pickAssetsDir': 'اختيار مجلد الوسائط',
  'common.pickOutputFolder': 'اختر مجلد الإخراج',
  'common.browseFailedWhy': 'تعذّر فتح منتقي الملفات: {reason}. اكتب المسار في الحقل بدلًا من ذلك.',
  // nav
  'nav.home': 'الرئيسية',
  'nav.help': 'المساعدة',
  'nav.settings': 'الإعدادات',
  'nav.main': 'التنقل الرئيسي',
  // header
  'header.account': 'الحساب: {value}',
  'header.account.title': 'إدارة الحساب',
  'header.account.connected': 'غير متصل',
  'header.account.name': 'الحساب',
  'header.help': 'المساعدة',
  // home.empty
  'home.empty.title': 'غير متصل بـ Discord',
  'home.empty.action': 'ربط الحساب',
  'home.empty.desc':
    'انقر على شارة الحساب في الأعلى يمينًا، والصق الرمز المميز للاتصال وبدء التصدير.',
  // home.channel
  'home.channel.none': 'لم تُحدَّد أي قناة',
  'home.channel.manual': 'قنوات محددة يدويًا: {count}',
  'home.channel.manualIds': 'معرّفات قنوات محددة يدويًا: {count}',
  'home.channel.pick': 'انقر لاختيار القنوات المراد تصديرها',
  'home.channel.extra': ' + {count} يدويًا',
  'home.channel.multi': 'القنوات المحددة: {count}{extra} · تصدير متوازٍ',
  // home.range
  'home.range.label': '⏱ النطاق الزمني',
  'home.range.presets': 'نطاقات زمنية جاهزة',
  'home.range.1d': 'آخر 24 ساعة',
  'home.range.7d': 'آخر 7 أيام',
  'home.range.30d': 'آخر 30 يومًا',
  'home.range.month': 'هذا الشهر',
  'home.range.year': 'هذا العام',
  'home.range.all': 'السجل بالكامل',
  'home.range.custom': 'مخصص',
  'home.range.start': 'من',
  'home.range.end': 'إلى',
  'home.range.startDate': 'تاريخ البدء',
  'home.range.startTime': 'وقت البدء',
  'home.range.endDate': 'تاريخ الانتهاء',
  'home.range.endTime': 'وقت الانتهاء',
  'home.range.to': 'إلى',
  // home.output
  'home.output.label': '📁 موقع الإخراج',
  'home.output.vars': 'متغيرات القالب',
  'home.output.vars.title': 'عرض متغيرات قالب المسار',
  'home.output.path': 'مسار الإخراج',
  'home.output.remember': 'تذكّر',
  'home.output.modeDir': 'وضع المجلد: تُحفظ كل قناة في ملف خاص بها يُسمّى تلقائيًا.',
  'home.output.modeFile': 'وضع الملف: يُستخدم المسار كما هو؛ ويُستبدل %C / %G لكل قناة.',
  'home.output.update': 'تحديث الأرشيف في هذا المجلد',
  'home.output.updateHint':
    'يصدّر فقط الرسائل التي تلي آخر رسالة موجودة بالفعل في هذا المجلد، إلى ملفات جديدة بجانب الملفات السابقة. وتبقى الرسائل التي عُدّلت أو حُذفت بعد أرشفتها كما كانت.',
  'home.output.vars.hint': 'انقر على متغير لإدراجه في موضع المؤشر',
  'home.output.vars.collapse': 'طي',
  'home.output.vars.ruleTitle': 'القاعدة',
  'home.output.vars.rule':
    'عند تصدير عدة قنوات، يمكن أن يكون المسار <strong>مجلدًا</strong> (بلا امتداد — يُنشئ التطبيق اسم الملف)، أو أن يحتوي على متغيرات مثل <strong>%C</strong> (ملف لكل قناة). أما اسم الملف الثابت بلا متغيرات فيجعل القنوات تكتب فوق بعضها.',
  'home.output.var.channelName': 'اسم القناة',
  'home.output.var.channelId': 'معرّف القناة',
  'home.output.var.categoryName': 'اسم الفئة',
  'home.output.var.categoryId': 'معرّف الفئة',
  'home.output.var.guildName': 'اسم الخادم',
  'home.output.var.guildId': 'معرّف الخادم',
  'home.output.var.categoryPos': 'ترتيب الفئة',
  'home.output.var.channelPos': 'ترتيب القناة',
  'home.output.var.date': 'التاريخ',
  'home.output.var.startDate': 'تاريخ البدء',
  'home.output.var.endDate': 'تاريخ الانتهاء',
  'home.output.var.literal': 'الرمز %',
  // home.format
  'home.format.label': '📄 التنسيق',
  'home.format.group': 'تنسيق التصدير',
  // home.export
  'home.export.button': 'تصدير',
  'home.export.running': 'جارٍ التصدير…',
  'home.export.needAccount': 'اربط حساب Discord أولًا',
  'home.export.needChannel': 'اختر القنوات المراد تصديرها أولًا',
  'home.export.done': '✓ اكتمل التصدير · الرسائل المكتوبة: {count}',
  'home.export.cancelledDone': '⏹ أُلغي التصدير · الرسائل المكتوبة: {count}',
  'home.export.channelAdded': '{channel}: الرسائل الجديدة المضافة: {count}',
  'home.export.channelUpToDate': '{channel}: محدَّثة',
  'home.export.locate': 'إظهار الملف',
  'home.export.openFolder': 'فتح المجلد',
  'home.export.failed': 'قنوات فشل تصديرها: {count}',
  'home.export.warnings': 'تحذيرات: {count}',
  'home.export.progress': 'جارٍ التصدير',
  'home.export.cancel': 'إلغاء التصدير',
  'home.export.cancelling': 'جارٍ الإلغاء…',
  'home.export.wait.rateLimit': 'في انتظار حدّ معدل الخدمة · {seconds} ث',
  'home.export.wait.serverError': 'خطأ في الخدمة، إعادة المحاولة {attempt}/{max} · {seconds} ث',
  'home.export.wait.lostConnection': 'انقطع الاتصال، إعادة المحاولة {attempt}/{max} · {seconds} ث',
  'home.export.running.channels': 'القنوات الجاري تصديرها',
  'home.export.notWritten': 'لم تُكتب: {channels}',
  // home.toast
  'home.toast.connectFirst': 'اربط حساب Discord أولًا',
  'home.toast.badRange': 'تنسيق النطاق الزمني غير صالح',
  'home.toast.cannotOpenFolder': 'تعذّر فتح المجلد',
  'home.toast.cannotLocate': 'تعذّر إظهار الملف',
  'home.toast.cannotLocateWhy': 'تعذّر إظهار الملف: {reason}. افتحه بنفسك من المسار المعروض.',
  'home.toast.cannotOpenFolderWhy': 'تعذّر فتح المجلد: {reason}. افتحه بنفسك من المسار المعروض.',
  'home.toast.pathFixed': 'اسم ملف ثابت بلا متغيرات — ستكتب القنوات فوق بعضها',
  'home.toast.range.startDate': 'يجب أن يكون تاريخ البدء بالتنسيق YYYY/MM/DD',
  'home.toast.range.endDate': 'يجب أن يكون تاريخ الانتهاء بالتنسيق YYYY/MM/DD',
  'home.toast.range.startTime': 'يجب أن يكون وقت البدء بالتنسيق HH:mm:ss',
  'home.toast.range.endTime': 'يجب أن يكون وقت الانتهاء بالتنسيق HH:mm:ss',
  'home.toast.range.missingEnd': 'يُرجى إدخال وقت الانتهاء',
  'home.toast.range.startAfterEnd': 'لا يمكن أن يكون وقت البدء بعد وقت الانتهاء',
  'home.toast.channelsFailed': 'قنوات فشل تصديرها: {count}',
  'home.toast.done': 'اكتمل التصدير · الملفات: {count}',
  'home.toast.cancelled': 'أُلغي التصدير: تُحفظ ملفات القنوات التي اكتملت',
  // home.adv
  'home.adv.partitionCount': 'تقسيم كل {value}',
  'home.adv.partitionSize': 'تقسيم {value}',
  'home.adv.filter': 'قواعد التصفية',
  'home.adv.reverse': 'ترتيب معكوس',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'تنزيل الوسائط',
  'home.adv.reuse': 'إعادة استخدام الوسائط',
  'home.adv.locale': 'الإعدادات الإقليمية {value}',
  'home.adv.utc': 'توحيد الوقت إلى UTC',
  'home.adv.thread': 'سلاسل الرسائل: {value}',
  'home.adv.assetsDir': 'مجلد وسائط مخصص',
  'home.adv.none': 'لا شيء',
  // account
  'account.title': 'حساب Discord',
  'account.tab.user': 'رمز المستخدم المميز',
  'account.tab.bot': 'رمز البوت المميز',
  'account.token.placeholder': 'الصق الرمز المميز',
  'account.token.hint.user':
    'يستطيع رمز المستخدم المميز قراءة كل خادم انضممت إليه (وفق شروط خدمة Discord).',
  'account.token.hint.bot':
    'يستطيع رمز البوت المميز قراءة الخوادم التي أذن له مشرفها فقط.',
  'account.token.help.title': 'لا تعرف كيف تحصل على الرمز المميز؟',
  'account.token.user.steps':
    '<b>رمز المستخدم المميز</b>\n' +
    '1. افتح <a href="https://discord.com/app">تطبيق Discord على الويب</a> في المتصفح وسجّل الدخول\n' +
    '2. اضغط <b>F12</b>، وانتقل إلى علامة التبويب <b>Network</b> (الشبكة) وأعد تحميل الصفحة\n' +
    '3. انقر على أي طلب إلى <code>/api/v9/…</code>، وافتح <b>Request Headers</b> (ترويسات الطلب) وانسخ قيمة <code>authorization</code>',
  'account.token.bot.steps':
    '<b>رمز البوت المميز</b>\n' +
    '1. افتح <a href="https://discord.com/developers/applications">بوابة مطوري Discord</a> وأنشئ تطبيقًا أو اختر واحدًا\n' +
    '2. انتقل إلى <b>Bot</b> ثم <b>Reset Token</b> وانسخ الرمز المميز (يُعرض مرة واحدة فقط)\n' +
    '3. فعّل <b>Message Content Intent</b>، ثم ادعُ البوت عبر <b>OAuth2 URL Generator</b> (النطاق <code>bot</code>؛ الأذونات View Channels وRead Message History)',
  'account.token.help.desc':
    'لا تحتاج إضافة Quillbox للمتصفح إلى أي رمز مميز: فهي تصدّر مباشرة من علامة تبويب Discord التي سجّلت الدخول فيها، وبالكامل على حاسوبك.',
  'account.token.help.btn': 'التصدير بلا رمز مميز (إضافة المتصفح)',
  'account.error.empty': 'يُرجى إدخال الرمز المميز',
  'account.error.invalid': 'الرمز المميز غير صالح',
  'account.ok.connected': 'تم الاتصال: {name}',
  'account.ok.disconnected': 'تم قطع الاتصال',
  'account.connected.current': 'الحساب الحالي:',
  'account.connected.loaded': 'تم تحميل الخوادم: {guilds} · القنوات: {channels}',
  'account.connected.disconnect': 'قطع الاتصال',
  'account.connect': 'اتصال',
  'account.connecting': 'جارٍ الاتصال…',
  'account.close': 'إغلاق',
  // drawer
  'drawer.aria': 'اختيار القنوات المراد تصديرها',
  'drawer.step1.title': 'اختر خادمًا',
  'drawer.step1.selected': 'القنوات المحددة: {count}',
  'drawer.step1.search': 'البحث في الخوادم…',
  'drawer.step1.noMatch': 'لا توجد خوادم مطابقة',
  'drawer.step1.empty': 'لا توجد خوادم متاحة',
  'drawer.step1.channelCount': 'القنوات: {count}',
  'drawer.step1.tip': 'اختر خادمًا أولًا، ثم اختر القنوات فيه.',
  'drawer.step1.done': 'تم ({count})',
  'drawer.step2.back': 'العودة إلى قائمة الخوادم',
  'drawer.step2.title': 'القنوات',
  'drawer.step2.selected': 'المحدد: {count}',
  'drawer.step2.search': 'البحث في القنوات…',
  'drawer.step2.noMatch': 'لا توجد قنوات مطابقة',
  'drawer.step2.empty': 'لا توجد قنوات لعرضها في هذا الخادم',
  'drawer.step2.forum': '(منتدى، لا يمكن تصديره)',
  'drawer.step2.tip': '{name} · المحدد في هذا الخادم: {count}',
  'drawer.step2.total': 'إجمالي القنوات المحددة: {count}',
  'drawer.selectAll': 'تحديد الكل',
  'drawer.deselectAll': 'إلغاء تحديد الكل',
  'drawer.selectAllOf': 'تحديد الكل في {name}',
  'drawer.dm': 'الرسائل المباشرة',
  // date
  'date.picker': 'اختر تاريخًا',
  'date.prevMonth': 'الشهر السابق',
  'date.nextMonth': 'الشهر التالي',
  'date.hint': 'اختر تاريخًا',
  'date.hintRange': 'اختر تاريخًا آخر ليكون النهاية',
  'date.hintTime': 'اختر التاريخ والوقت',
  'date.today': 'اليوم',
  'date.now': 'الآن',
  'date.hour': 'س',
  'date.minute': 'د',
  'date.second': 'ث',
  'date.aria': 'منتقي التاريخ',
  'date.timePicker': 'اختر الوقت المراد تعديله',
  'date.label.time': 'الوقت',
  'date.label.hour': 'الساعة',
  'date.label.minute': 'الدقيقة',
  'date.label.second': 'الثانية',
  'date.label.start': 'البداية',
  'date.label.end': 'النهاية',
  'date.label.startTime': 'وقت البدء',
  'date.label.endTime': 'وقت الانتهاء',
  'date.week.0': 'اثنين',
  'date.week.1': 'ثلاثاء',
  'date.week.2': 'أربعاء',
  'date.week.3': 'خميس',
  'date.week.4': 'جمعة',
  'date.week.5': 'سبت',
  'date.week.6': 'أحد',
  'date.title.full': '{month}/{year}',
  // settings.account
  'settings.account.title': 'حساب Discord',
  'settings.account.desc':
    'يُستخدم الرمز المميز لقراءة القنوات والرسائل. ولك أن تختار ما إذا كان سيُحفظ على هذا الجهاز.',
  'settings.account.status': 'حالة الاتصال',
  'settings.account.connected': '● متصل · {name}',
  'settings.account.disconnected': '○ غير متصل',
  'settings.account.tokenType': 'نوع الرمز المميز',
  'settings.account.tokenType.hint.user': 'يقرأ كل خادم انضممت إليه',
  'settings.account.tokenType.hint.bot': 'يقرأ الخوادم المأذون بها فقط',
  'settings.account.remember': 'تذكّر الرمز المميز',
  'settings.account.remember.hint': 'عند إيقافه، يُحتفظ به لهذه الجلسة فقط',
  'settings.account.actions': 'الإجراءات',
  'settings.account.change': 'تغيير الحساب',
  'settings.account.clear': 'مسح بيانات الاعتماد',
  'settings.account.cleared': 'تم مسح بيانات الاعتماد المحلية',
  // settings.export
  'settings.export.title': 'إعدادات التصدير',
  'settings.export.desc':
    'تقابل هذه الإعدادات خيارات سطر الأوامر في Logwright. في الرئيسية يمكنك تغيير القناة والوقت والتنسيق بسرعة؛ وبقية الخيارات هنا.',
  // settings.scope
  'settings.scope.title': 'النطاق',
  'settings.scope.desc': 'اختر القنوات وسلاسل الرسائل المراد تصديرها',
  'settings.scope.label': 'نطاق التصدير',
  'settings.scope.hint':
    'انقر على بطاقة القناة في الرئيسية، واختر خادمًا، ثم اختر القنوات فيه. يظهر عددها هنا.',
  'settings.scope.selected': 'القنوات المحددة',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'اختيار ←',
  'settings.scope.manual': 'معرّفات يدوية',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'اتركه فارغًا لاستخدام القنوات المحددة أعلاه. يتوسع <b>معرّف الفئة</b> ليشمل كل قنوات تلك الفئة؛ افصل بين المعرّفات المتعددة بفواصل.',
  // settings.output
  'settings.output.title': 'الإخراج',
  'settings.output.desc': 'مسار الإخراج · التقسيم · التنسيق',
  'settings.output.path': 'مسار الإخراج الافتراضي',
  'settings.output.path.hint':
    'مسار ملف الإخراج أو مجلده. إذا حُدّد مجلد، تُنشأ أسماء الملفات تلقائيًا. متغيرات القالب:',
  'settings.output.partition': 'التقسيم',
  'settings.output.partition.none': 'بلا تقسيم',
  'settings.output.partition.count': 'حسب عدد الرسائل',
  'settings.output.partition.size': 'حسب حجم الملف',
  'settings.output.partition.hint':
    'للحجم استخدم وحدات مثل 10mb / 500kb؛ وللعدد استخدم رقمًا عاديًا.',
  'settings.output.format': 'التنسيق الافتراضي',
  'settings.output.format.hint':
    'تغيير التنسيق في الرئيسية يتجاوز هذا الافتراضي؛ ويعود إليه عند التشغيل التالي.',
  // settings.filter
  'settings.filter.title': 'التصفية',
  'settings.filter.desc': 'تصفية الرسائل وترتيبها',
  'settings.filter.label': 'عامل تصفية الرسائل',
  'settings.filter.placeholder': 'فارغ = بلا تصفية',
  'settings.filter.hint':
    'يستخدم صيغة عامل تصفية الرسائل في Logwright: <code>from:</code> و<code>mentions:</code> و<code>reaction:</code> و<code>has:</code>، حيث يقبل <code>has:</code> القيم link وembed وfile وvideo وimage وsound وpin وinvite.',
  'settings.filter.cheat': 'مرجع سريع',
  'settings.filter.cheat1': 'صور شخص معيّن فقط',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'استبعاد البوتات',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'يحتوي على مرفق أو رابط',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'التجميع',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'عبارة بين علامتي اقتباس',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'ترتيب معكوس',
  'settings.filter.reverse.hint': 'الأحدث أولًا',
  'settings.filter.markdown': 'التنسيق بصيغة Markdown',
  // settings.media
  'settings.media.title': 'الوسائط',
  'settings.media.desc': 'تنزيل المرفقات وإعادة استخدامها',
  'settings.media.download': 'تنزيل الوسائط',
  'settings.media.download.hint': 'تُنزَّل الصور والمرفقات الموجودة في المحادثات محليًا',
  'settings.media.reuse': 'إعادة استخدام الوسائط',
  'settings.media.dir': 'مجلد الوسائط',
  'settings.media.dir.placeholder': 'فارغ = يُشتق من مسار الإخراج',
  'settings.media.reuse.hint.on': 'لا يُعاد طلب الملفات التي نُزّلت من قبل',
  'settings.media.reuse.hint.off': 'فعّل «تنزيل الوسائط» أولًا',
  'settings.media.reuse.needDownload': 'فعّل «تنزيل الوسائط» أولًا',
  // settings.ui
  'settings.ui.title': 'الواجهة والمظهر',
  'settings.ui.desc': 'إعدادات عرض فقط؛ لا تؤثر في المحتوى المُصدَّر.',
  'settings.ui.theme': 'السمة',
  'settings.ui.theme.light': 'فاتحة',
  'settings.ui.theme.dark': 'داكنة',
  'settings.ui.theme.system': 'حسب النظام',
  'settings.ui.language': 'لغة الواجهة',
  'settings.ui.language.system': 'حسب النظام',
  'settings.ui.language.hint':
    'تتبع لغة النظام كلما تغيّرت؛ وتُستخدم الإنجليزية إذا تعذّر تحديدها.',
  // settings.content
  'settings.content.title': 'المحتوى والمنطقة الزمنية',
  'settings.content.desc':
    'يحدد طريقة عرض الوقت والمحتوى في الملفات المُصدَّرة، بصرف النظر عن لغة الواجهة.',
  'settings.content.locale': 'الإعدادات الإقليمية',
  'settings.content.locale.system': 'حسب النظام',
  'settings.content.locale.hint': 'يؤثر في تنسيق التواريخ / الأرقام في الملفات المُصدَّرة',
  'settings.content.utc': 'توحيد الوقت إلى UTC',
  'settings.content.utc.hint': 'تحويل كل الأوقات إلى UTC',
  'settings.content.thread': 'تضمين سلاسل الرسائل',
  'settings.content.thread.none': 'لا شيء',
  'settings.content.thread.active': 'النشطة فقط',
  'settings.content.thread.all': 'الكل',
  'settings.content.thread.hint':
    'تتطلب سلاسل الرسائل طلبات API إضافية وهي أبطأ؛ وتُجلب سلاسل الرسائل في قنوات المنتديات بشكل منفصل',
  // settings.network
  'settings.network.title': 'الشبكة والتزامن',
  'settings.network.desc':
    'يتحكم في معدل الطلبات والتوازي — القيم المرتفعة جدًا قد تؤدي إلى تفعيل حدود المعدل في Discord.',
  'settings.network.rate': 'استراتيجية حدود المعدل',
  'settings.network.rate.optimal': 'قياسية',
  'settings.network.rate.optimal.hint':
    'تلتزم بكل ترويسات حدود المعدل التي يعيدها Discord (الأكثر أمانًا، الافتراضية)',
  'settings.network.rate.burst': 'مرنة',
  'settings.network.rate.burst.hint':
    'تلتزم بالحدود الاستشارية فقط لرموز المستخدم المميزة؛ وتعمل رموز البوت المميزة بلا قيود (مع إعادة المحاولة عند 429)',
  'settings.network.rate.disabled': 'هجومية',
  'settings.network.rate.disabled.hint':
    'تتجاهل حدود المعدل تمامًا — الأسرع، لكنها قد تسبب الخطأ 429',
  'settings.network.parallel': 'القنوات المتوازية',
  'settings.network.parallel.hint': 'عدد القنوات التي تُصدَّر في الوقت نفسه، من 1 إلى 16',
  // settings.advanced
  'settings.advanced.title': 'متقدم',
  'settings.advanced.desc': 'التشخيص ومعلومات حول التطبيق.',
  'settings.advanced.summary': 'الخيارات المتقدمة المفعّلة',
  'settings.advanced.diagnostics': 'تشخيص الشبكة',
  'settings.advanced.check': 'فحص الاتصال',
  'settings.advanced.checking': 'جارٍ الفحص…',
  'settings.advanced.logs': 'فتح مجلد السجلات',
  'settings.advanced.copy': 'نسخ التشخيص',
  'settings.advanced.copied': 'تم نسخ التشخيص إلى الحافظة',
  'settings.advanced.copyFailed': 'فشل النسخ',
  'settings.advanced.connResult': 'نتائج فحص الاتصال',
  'settings.advanced.connNote':
    'إذا أظهر أحد عناصر Discord «الشبكة غير قابلة للوصول»، فهذا الجهاز لا يستطيع الوصول إلى Discord (وكيل / جدار حماية / حظر إقليمي) — والمشكلة ليست في التطبيق.',
  // settings.about
  'settings.about.title': 'حول',
  'settings.about.desc': 'معلومات الإصدار وطريقة الحصول على أحدث إصدار.',
  'settings.about.version': 'الإصدار الحالي',
  'settings.about.download': 'الحصول على أحدث إصدار',
  'settings.about.download.btn': 'الانتقال إلى صفحة التنزيل',
  'settings.about.download.hint':
    'إذا لم يكن التحديث التلقائي متاحًا، فنزّل أحدث إصدار من صفحة التنزيل',
  'settings.about.downloadFailed': 'تعذّر فتح صفحة التنزيل',
  'settings.about.update': 'التحديثات',
  'settings.about.update.btn': 'البحث عن تحديثات',
  'settings.about.update.hint': 'يتم البحث تلقائيًا عند بدء التشغيل',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'تعذّر فتح منتقي الملفات',
  'settings.toast.cannotOpenLog': 'تعذّر فتح مجلد السجلات',
  'settings.toast.cannotOpenLogWhy':
    'تعذّر فتح مجلد السجلات: {reason}. افتحه في مدير الملفات بدلًا من ذلك.',
  // help.faq
  'help.faq.title': 'الأسئلة الشائعة',
  'help.faq.desc': 'انقر على سؤال لعرض إجابته.',
  'help.faq.connect.q': 'كيف أربط حساب Discord؟',
  'help.faq.connect.a':
    'انقر على شارة الحساب في الزاوية العلوية اليمنى والصق الرمز المميز في النافذة. يُحصل على رمز المستخدم ورمز البوت من مكانين مختلفين.\n\n' +
    'رمز المستخدم المميز:\n' +
    '1. افتح تطبيق Discord على الويب في المتصفح وسجّل الدخول\n' +
    '2. اضغط F12 ← علامة التبويب Network ← أعد تحميل الصفحة\n' +
    '3. ابحث عن أي طلب /api/v9/ وانسخ قيمة ترويسة authorization فيه\n\n' +
    'رمز البوت المميز:\n' +
    '1. أنشئ تطبيقًا في بوابة مطوري Discord\n' +
    '2. انتقل إلى Bot ثم Reset Token وانسخه (يُعرض مرة واحدة فقط)\n' +
    '3. ادعُ البوت إلى خادمك عبر OAuth2 URL Generator\n\n' +
    'ترشدك إضافة Quillbox للمتصفح خطوة بخطوة: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'هل الرمز المميز الخاص بي آمن؟',
  'help.faq.token-safety.a':
    'الرمز المميز هو في الأساس بيانات تسجيل دخولك — لا تشاركه مع أي أحد أبدًا.\n\n' +
    'لا يرسل هذا التطبيق الرمز المميز إلى أي خادم سوى Discord. ويمكنك إيقاف «تذكّر الرمز المميز» من الإعدادات ← حساب Discord، ليبقى الرمز لهذه الجلسة فقط.\n\n' +
    'إذا ظننت أن الرمز المميز قد تسرّب، فألغِ التفويض فورًا من Discord ← الإعدادات ← الأجهزة.',
  'help.faq.output-path.q': 'ماذا يعني %C و%G في مسار الإخراج؟',
  'help.faq.output-path.a':
    'هذه متغيرات قالب المسار، وتُستبدل بقيم حقيقية وقت التصدير:\n\n' +
    '%C اسم القناة      %c معرّف القناة     %T اسم الفئة        %t معرّف الفئة\n' +
    '%G اسم الخادم      %g معرّف الخادم     %P ترتيب الفئة      %p ترتيب القناة\n' +
    '%a تاريخ البدء     %b تاريخ الانتهاء  %d اليوم            %% الرمز %\n\n' +
    'عند تصدير عدة قنوات، يجب أن يكون المسار مجلدًا (بلا امتداد — يُنشئ التطبيق اسم الملف) أو أن يحتوي على متغير خاص بكل قناة مثل %C — وإلا كتبت كل القنوات في الملف نفسه فوق بعضها.',
  'help.faq.format.q': 'ما تنسيقات التصدير المدعومة؟',
  'help.faq.format.a':
    'خمسة تنسيقات، مطابقة تمامًا لـ Logwright:\n\n' +
    'نص             نص عادي، الأفضل للقراءة السريعة\n' +
    'HTML (Dark)    صفحة ويب بسمة داكنة مع عرض Markdown\n' +
    'HTML (Light)   صفحة ويب بسمة فاتحة\n' +
    'CSV            جدول، مناسب لـ Excel / Numbers\n' +
    'JSON           بيانات منظمة، مثالية للمعالجة اللاحقة\n\n' +
    'يُفتح ملف HTML المُصدَّر مباشرة في المتصفح، وتظهر الصور والرموز التعبيرية ضمن الصفحة أو كروابط.',
  'help.faq.troubleshoot.q': 'ماذا أفعل إذا فشل التصدير؟',
  'help.faq.troubleshoot.a':
    'تحقق مما يلي بالترتيب:\n\n' +
    '1. هل انتهت صلاحية الرمز المميز — انسخ رمزًا جديدًا\n' +
    '2. هل لدى الحساب إذن بقراءة القناة — يجب دعوة البوت ومنحه صلاحية الوصول\n' +
    '3. هل النطاق الزمني معقول — يجب أن يكون وقت الانتهاء بعد وقت البدء\n' +
    '4. هل توجد مساحة كافية على القرص — تنزيل الوسائط يشغل مساحة كبيرة\n\n' +
    'إذا استمر الفشل، فانقر «نسخ التشخيص» في الإعدادات ← متقدم وأرسل إلينا الناتج.',
  // help.token
  'help.token.title': 'احصل على رمز Discord المميز',
  'help.token.desc':
    'يُحصل على رمز المستخدم ورمز البوت بطريقتين مختلفتين تمامًا — اختر ما تحتاج إليه. لا تريد التعامل مع الرموز المميزة إطلاقًا؟ إضافة المتصفح تصدّر بلا رمز مميز.',
  'help.token.user.title': 'رمز المستخدم المميز',
  'help.token.user.step1': 'افتح تطبيق Discord على الويب في المتصفح وسجّل الدخول',
  'help.token.user.step2': 'اضغط F12 ← علامة التبويب Network ← أعد تحميل الصفحة',
  'help.token.user.step3':
    'انسخ ترويسة authorization من أي طلب /api/v9/، ثم الصقها في نافذة الحساب',
  'help.token.bot.title': 'رمز البوت المميز',
  'help.token.bot.step1': 'أنشئ تطبيقًا في بوابة مطوري Discord',
  'help.token.bot.step2': 'انتقل إلى Bot ثم Reset Token وانسخه (يُعرض مرة واحدة فقط)',
  'help.token.bot.step3': 'ادعُ البوت إلى خادمك، ثم الصق الرمز المميز في نافذة الحساب',
  'help.token.btn': 'التصدير بلا رمز مميز (إضافة المتصفح)',
  'help.token.note':
    'لا تحتاج إضافة المتصفح إلى رمز مميز: فهي تقرأ علامة تبويب Discord التي سجّلت الدخول فيها وتصدّر كل شيء محليًا.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'البدء',
  'help.start.desc': 'ثلاث خطوات إلى أول تصدير.',
  'help.start.step1': 'اربط حسابك',
  'help.start.step1d': 'انقر على شارة الحساب في الأعلى يمينًا والصق رمز Discord المميز',
  'help.start.step2': 'اختر القنوات',
  'help.start.step2d':
    'انقر على بطاقة القناة في الرئيسية، واختر خادمًا، ثم حدد القنوات؛ وللنطاق الزمني خيارات جاهزة',
  'help.start.step3': 'صدّر',
  'help.start.step3d':
    'تأكد من موقع الإخراج والتنسيق، ثم انقر «تصدير». يمكنك إظهار الملف بعد ذلك مباشرة.',
  'help.start.link1': 'كيف أتصل؟',
  'help.start.link2': 'متغيرات المسار',
  'help.start.link3': 'مقارنة التنسيقات',
  // help.more
  'help.more.title': 'تحتاج إلى مزيد من المساعدة؟',
  'help.more.desc': 'وجدت خطأ أو تريد ميزة جديدة؟ أخبرنا.',
  'help.more.settings': 'فتح الإعدادات لحل المشكلات',
  'help.more.site': 'زيارة موقع Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — أدوات احترافية لـ Discord. 👉 المزيد من الأدوات',
  // app
  'app.autoConnect.failed': 'فشل الاتصال التلقائي: {error}',
  // settings.diag
  'settings.diag.failed': 'فشل الفحص',
  'settings.diag.tokenUnset': '(غير محدد)',
  'settings.diag.rangeUnlimited': 'بلا حدود',
  // update
  'update.available': 'الإصدار {version} متاح',
  'update.install': 'تحديث',
  'update.downloading': 'جارٍ تنزيل التحديث…',
  'update.none': 'لديك أحدث إصدار',
  'update.checking': 'جارٍ البحث عن تحديثات…',
  'update.failed': 'فشل التحديث',
  'update.checkFailed': 'تعذّر التحقق من التحديثات: {reason}',
  'update.installedRestartLater': 'تم تثبيت التحديث — أعد تشغيل التطبيق عند انتهاء التصدير',
  // engine
  'account.emptyToken': 'أدخل الرمز المميز.',
  'listing.serverUnreachable': 'تعذّرت قراءة الخادم {id}: {message}',
  'listing.directMessagesUnreachable': 'تعذّرت قراءة الرسائل المباشرة: {message}',
  'status.invalidToken': 'الرمز المميز غير صالح أو منتهي الصلاحية.',
  'status.noAccess': 'لا يوجد وصول إلى هذا المورد.',
  'status.notFound': 'غير موجود.',
  'status.rateLimited': 'طلبات كثيرة جدًا: تم تجاوز حد المعدل.',
  'status.serviceError': 'خطأ في خدمة Discord ({status}).',
  'status.requestFailedWithDetail': 'فشل الطلب: {detail}',
  'status.requestFailed': 'فشل الطلب ({status}).',
  'discovery.channelUnreachable': 'تعذّرت قراءة القناة {id}: {message}',
  'discovery.categoryOutsideServer': 'الفئة {id} ليست ضمن خادم ولا يمكن توسيعها',
  'discovery.categoryWithoutChannels': 'لا تحتوي الفئة {name} على أي قناة قابلة للتصدير',
  'discovery.forumNotExportable':
    'لا يمكن تصدير المنتدى {name} نفسه (فعّل تضمين سلاسل الرسائل لتصدير منشوراته)',
  'run.nothingToExport': 'لا توجد قناة للتصدير.',
  'run.channelWithoutMessages': '{channel}: لا توجد رسائل',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'جارٍ تصدير {channel}',
  'run.retrying': 'انقطع الاتصال، إعادة المحاولة {attempt}/{max}',
  'run.retryingServerError': 'خطأ في الخدمة، إعادة المحاولة {attempt}/{max}',
  'run.rateLimited': 'تم بلوغ حد المعدل، الانتظار {seconds} ث',
  'run.engineReturnedNothing': 'فشل التصدير: لم يُرجع المحرك شيئًا',
  'run.outputPathMissing': 'حدّد مسار الإخراج أولًا.',
  'run.outputPathOverwrites':
    'عند تصدير عدة قنوات، يجب أن يكون مسار الإخراج مجلدًا أو أن يحتوي على متغير للقناة مثل %C؛ وإلا كتبت القنوات فوق بعضها.',
  'run.mediaDownloadsFailed':
    'ملفات وسائط تعذّر تنزيلها: {count}؛ تشير روابطها إلى الإنترنت: {files}',
  'run.mediaDownloadsFailedMore':
    'ملفات وسائط تعذّر تنزيلها: {count}؛ تشير روابطها إلى الإنترنت: {files} و{more} أخرى',
  'run.lookupsFailed':
    '{channel}: عمليات بحث فاشلة: {count}؛ قد تكون أسماء الأعضاء أو ألوان الأدوار أو مستخدمو التفاعلات أو الدعوات مفقودة',
  'run.recordsSkipped': '{channel}: تم استبعاد سجلات ليست رسائل (أو بلا id): {count}',
  'run.outputPathShared':
    '{channel}: قناة أخرى في هذا التصدير تؤدي إلى الملف نفسه؛ لذا كُتبت هذه القناة في {path}',
  'run.outputRenamed':
    '{channel}: يوجد ملف بالاسم نفسه بالفعل وسيُحتفظ به؛ لذا كُتب هذا التصدير في {path}',
  'run.upToDate': '{channel}: محدَّثة، لا جديد',
  'run.archiveMismatch':
    'كُتب الأرشيف في هذا المجلد باستخدام {option} {archived}، بينما يطلب هذا التصدير {asked}؛ استخدم الخيارات نفسها، أو صدّر إلى مجلد آخر لبدء أرشيف جديد',
  'run.archiveBusy': 'تصدير آخر يحدّث الأرشيف في {path}؛ أعد المحاولة بعد انتهائه',
  'run.archiveUnreadable': 'تعذّرت قراءة سجل الأرشيف {path}: {message}',
  'run.archiveNeedsFolder': 'يتطلب تحديث الأرشيف أن يكون مسار الإخراج مجلدًا أو قالبًا',
  'run.archiveForwardOnly': 'يُحدَّث الأرشيف بدءًا من أقدم رسالة: أوقف الترتيب المعكوس',
  'job.timeError': 'خطأ في وقت التصدير.',
  'job.endBeforeStart': 'يجب أن يكون وقت الانتهاء بعد وقت البدء.',
  'job.tokenRefused': 'رمز المصادقة المميز غير صالح.',
  'job.channelAccessMissing': 'لا يوجد وصول إلى هذه القناة.',
  'job.channelNotFound': 'لم يُعثر على قناة بالمعرّف المحدد.',
  'job.channelInfoFailed': 'فشل جلب معلومات القناة',
  'job.apiError': 'خطأ في API الخاصة بـ Discord: {status}',
  'job.pagingStalled': 'صفحات الرسائل لا تتقدم: كررت الخدمة صفحة أو عادت إلى الوراء.',
  'job.exportFailed': 'فشل التصدير',
  'job.exportFailedWithReason': 'فشل التصدير: {reason}',
  'job.exportCancelled': 'تم إلغاء التصدير.',
  'job.filterInvalid': 'تعبير التصفية غير صالح: {message}',
  'filter.unparsable': 'تعذّرت قراءة تعبير التصفية بدءًا من هذا الموضع: {message}',
  'file.createFolderFailed': 'تعذّر إنشاء المجلد ({path}): {message}',
  'file.writeFailed': 'تعذّرت كتابة الملف ({path}): {message}',
  'file.downloadFailedStatus': 'فشل التنزيل: HTTP {status}',
  'request.refusedHost': 'رُفض الطلب، المضيف غير مسموح به: {url}',
  'request.badMethod': 'طريقة HTTP غير صالحة',
  'request.sendFailed': 'فشل طلب الشبكة: {message}',
  'request.bodyReadFailed': 'فشلت قراءة الاستجابة: {message}',
  'request.bodyUndecodable': 'تعذّر فك ترميز نص الطلب: {message}',
  'request.clientFailed': 'تعذّر إعداد عميل HTTP: {message}',
  'diag.reachable': 'قابل للوصول (HTTP {status})',
  'diag.timedOut': 'انتهت المهلة (الشبكة غير قابلة للوصول)',
  'diag.refused': 'رُفض الاتصال (الشبكة غير قابلة للوصول)',
};

export default ar;
