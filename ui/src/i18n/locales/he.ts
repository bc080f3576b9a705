// Hebrew.
import type { Messages } from './en';

const he: Messages = {
  // common
  'common.cancel': 'ביטול',
  'common.close': 'סגירה',
  'common.browse': 'עיון…',
  'common.edit': 'עריכה ←',
  'common.browseFailed': 'לא ניתן לפתוח את בוחר הקבצים',
  'common.exportFailed': 'הייצוא נכשל',
  'common.pickOutputFile': 'בחירת קובץ פלט',
  'common.pickAssetsDir': 'בחירת תיקיית מדיה',
  'common.quoted': '"{text}"',
  'common.pickOutputFolder': 'בחירת תיקיית פלט',
  'common.browseFailedWhy':
    'לא ניתן לפתוח את בוחר הקבצים: {reason}. הקלידו את הנתיב בשדה במקום זאת.',
  // nav
  'nav.home': 'בית',
  'nav.help': 'עזרה',
  'nav.settings': 'הגדרות',
  'nav.main': 'ניווט ראשי',
  // header
  'header.account': 'חשבון: {value}',
  'header.account.title': 'ניהול חשבון',
  'header.account.connected': 'לא מחובר',
  'header.account.name': 'חשבון',
  'header.help': 'עזרה',
  // home.empty
  'home.empty.title': 'אין חיבור ל-Discord',
  'home.empty.action': 'חיבור חשבון',
  'home.empty.desc':
    'יש ללחוץ על סמל החשבון בפינה השמאלית העליונה ולהדביק את הטוקן כדי להתחבר ולהתחיל לייצא.',
  // home.channel
  'home.channel.none': 'לא נבחר ערוץ',
  'home.channel.manual': {
    one: 'ערוץ אחד צוין ידנית',
    two: 'שני ערוצים צוינו ידנית',
    other: '{count} ערוצים צוינו ידנית',
  },
  'home.channel.manualIds': {
    one: 'מזהה ערוץ אחד צוין ידנית',
    two: 'שני מזהי ערוצים צוינו ידנית',
    other: '{count} מזהי ערוצים צוינו ידנית',
  },
  'home.channel.pick': 'יש ללחוץ כדי לבחור ערוצים לייצוא',
  'home.channel.extra': ' + {count} ידנית',
  'home.channel.multi': {
    one: 'נבחר ערוץ אחד{extra} · ייצוא במקביל',
    two: 'נבחרו שני ערוצים{extra} · ייצוא במקביל',
    other: 'נבחרו {count} ערוצים{extra} · ייצוא במקביל',
  },
  // home.range
  'home.range.label': '⏱ טווח זמן',
  'home.range.presets': 'טווחי זמן מוכנים',
  'home.range.1d': '24 השעות האחרונות',
  'home.range.7d': '7 הימים האחרונים',
  'home.range.30d': '30 הימים האחרונים',
  'home.range.month': 'החודש',
  'home.range.year': 'השנה',
  'home.range.all': 'כל ההיסטוריה',
  'home.range.custom': 'מותאם אישית',
  'home.range.start': 'התחלה',
  'home.range.end': 'סיום',
  'home.range.startDate': 'תאריך התחלה',
  'home.range.startTime': 'שעת התחלה',
  'home.range.endDate': 'תאריך סיום',
  'home.range.endTime': 'שעת סיום',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 מיקום הפלט',
  'home.output.vars': 'משתני תבנית',
  'home.output.vars.title': 'הצגת משתני תבנית הנתיב',
  'home.output.path': 'נתיב פלט',
  'home.output.remember': 'לזכור',
  'home.output.modeDir': 'מצב תיקייה: כל ערוץ נשמר בקובץ נפרד עם שם שנוצר אוטומטית.',
  'home.output.modeFile': 'מצב קובץ: הנתיב משמש כפי שהוא; %C / %G מוחלפים לכל ערוץ.',
  'home.output.update': 'עדכון הארכיון בתיקייה הזו',
  'home.output.updateHint':
    'מייצא רק את ההודעות שאחרי האחרונה שכבר נמצאת בתיקייה הזו, לקבצים חדשים לצד הקודמים. הודעות שנערכו או נמחקו מאז שנשמרו בארכיון נשארות כפי שהיו.',
  'home.output.vars.hint': 'יש ללחוץ על משתנה כדי להוסיף אותו במיקום הסמן',
  'home.output.vars.collapse': 'כיווץ',
  'home.output.vars.ruleTitle': 'כלל',
  'home.output.vars.rule':
    'בייצוא של כמה ערוצים, הנתיב יכול להיות <strong>תיקייה</strong> (בלי סיומת — היישום יוצר את שם הקובץ) או להכיל משתנים כמו <strong>%C</strong> (קובץ לכל ערוץ). שם קובץ קבוע בלי משתנים יגרום לערוצים לדרוס זה את זה.',
  'home.output.var.channelName': 'שם הערוץ',
  'home.output.var.channelId': 'מזהה הערוץ',
  'home.output.var.categoryName': 'שם הקטגוריה',
  'home.output.var.categoryId': 'מזהה הקטגוריה',
  'home.output.var.guildName': 'שם השרת',
  'home.output.var.guildId': 'מזהה השרת',
  'home.output.var.categoryPos': 'מיקום הקטגוריה',
  'home.output.var.channelPos': 'מיקום הערוץ',
  'home.output.var.date': 'תאריך',
  'home.output.var.startDate': 'תאריך התחלה',
  'home.output.var.endDate': 'תאריך סיום',
  'home.output.var.literal': 'התו %',
  // home.format
  'home.format.label': '📄 פורמט',
  'home.format.group': 'פורמט הייצוא',
  // home.export
  'home.export.button': 'ייצוא',
  'home.export.running': 'מייצא…',
  'home.export.needAccount': 'יש לחבר קודם את חשבון ה-Discord',
  'home.export.needChannel': 'יש לבחור קודם את הערוצים לייצוא',
  'home.export.done': {
    one: '✓ הייצוא הושלם · נכתבה הודעה אחת',
    two: '✓ הייצוא הושלם · נכתבו שתי הודעות',
    other: '✓ הייצוא הושלם · נכתבו {count} הודעות',
  },
  'home.export.cancelledDone': {
    one: '⏹ הייצוא בוטל · נכתבה הודעה אחת',
    two: '⏹ הייצוא בוטל · נכתבו שתי הודעות',
    other: '⏹ הייצוא בוטל · נכתבו {count} הודעות',
  },
  'home.export.channelAdded': {
    one: '{channel}: נוספה הודעה חדשה אחת',
    two: '{channel}: נוספו שתי הודעות חדשות',
    other: '{channel}: נוספו {count} הודעות חדשות',
  },
  'home.export.channelUpToDate': '{channel}: מעודכן',
  'home.export.locate': 'הצגת הקובץ',
  'home.export.openFolder': 'פתיחת התיקייה המכילה',
  'home.export.failed': {
    one: 'ייצוא של ערוץ אחד נכשל',
    two: 'ייצוא של שני ערוצים נכשל',
    other: 'ייצוא של {count} ערוצים נכשל',
  },
  'home.export.warnings': {
    one: 'אזהרה אחת',
    two: 'שתי אזהרות',
    other: '{count} אזהרות',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'מייצא',
  'home.export.cancel': 'ביטול הייצוא',
  'home.export.cancelling': 'מבטל…',
  'home.export.wait.rateLimit': 'ממתין למגבלת הקצב של השירות · {seconds} שנ׳',
  'home.export.wait.serverError': 'שגיאת שירות, ניסיון חוזר {attempt}/{max} · {seconds} שנ׳',
  'home.export.wait.lostConnection': 'החיבור נותק, ניסיון חוזר {attempt}/{max} · {seconds} שנ׳',
  'home.export.running.channels': 'ערוצים בייצוא',
  'home.export.notWritten': 'לא נכתבו: {channels}',
  // home.toast
  'home.toast.connectFirst': 'יש לחבר קודם את חשבון ה-Discord',
  'home.toast.badRange': 'פורמט טווח הזמן שגוי',
  'home.toast.cannotOpenFolder': 'לא ניתן היה לפתוח את התיקייה',
  'home.toast.cannotLocate': 'לא ניתן היה להציג את הקובץ',
  'home.toast.cannotLocateWhy':
    'לא ניתן להציג את הקובץ: {reason}. פתחו אותו בעצמכם לפי הנתיב המוצג.',
  'home.toast.cannotOpenFolderWhy':
    'לא ניתן לפתוח את התיקייה: {reason}. פתחו אותה בעצמכם לפי הנתיב המוצג.',
  'home.toast.pathFixed': 'שם קובץ קבוע בלי משתנים — הערוצים ידרסו זה את זה',
  'home.toast.range.startDate': 'תאריך ההתחלה חייב להיות בפורמט YYYY/MM/DD',
  'home.toast.range.endDate': 'תאריך הסיום חייב להיות בפורמט YYYY/MM/DD',
  'home.toast.range.startTime': 'שעת ההתחלה חייבת להיות בפורמט HH:mm:ss',
  'home.toast.range.endTime': 'שעת הסיום חייבת להיות בפורמט HH:mm:ss',
  'home.toast.range.missingEnd': 'יש למלא את שעת הסיום',
  'home.toast.range.startAfterEnd': 'שעת ההתחלה לא יכולה להיות מאוחרת משעת הסיום',
  'home.toast.channelsFailed': {
    one: 'ייצוא של ערוץ אחד נכשל',
    two: 'ייצוא של שני ערוצים נכשל',
    other: 'ייצוא של {count} ערוצים נכשל',
  },
  'home.toast.done': {
    one: 'הייצוא הושלם: קובץ אחד',
    two: 'הייצוא הושלם: שני קבצים',
    other: 'הייצוא הושלם: {count} קבצים',
  },
  'home.toast.cancelled': 'הייצוא בוטל: הקבצים של ערוצים שהסתיימו נשמרים',
  // home.adv
  'home.adv.partitionCount': {
    one: 'חלוקה אחרי כל הודעה',
    two: 'חלוקה כל שתי הודעות',
    other: 'חלוקה כל {count} הודעות',
  },
  'home.adv.partitionSize': 'חלוקה {value}',
  'home.adv.filter': 'כללי סינון',
  'home.adv.reverse': 'סדר הפוך',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'הורדת מדיה',
  'home.adv.reuse': 'שימוש חוזר במדיה',
  'home.adv.locale': 'אזור {value}',
  'home.adv.utc': 'המרה ל-UTC',
  'home.adv.thread': 'שרשורים: {value}',
  'home.adv.assetsDir': 'תיקיית מדיה מותאמת',
  'home.adv.none': 'ללא',
  // account
  'account.title': 'חשבון Discord',
  'account.tab.user': 'טוקן משתמש',
  'account.tab.bot': 'טוקן בוט',
  'account.token.placeholder': 'הדבקת טוקן',
  'account.token.hint.user':
    'טוקן משתמש יכול לקרוא כל שרת שהצטרפת אליו (בכפוף לתנאי השימוש של Discord).',
  'account.token.hint.bot':
    'טוקן בוט יכול לקרוא רק שרתים שמנהל השרת הרשה לו לגשת אליהם.',
  'account.token.help.title': 'לא יודעים איך להשיג טוקן?',
  'account.token.user.steps':
    '<b>טוקן משתמש</b>\n' +
    '1. יש לפתוח בדפדפן את <a href="https://discord.com/app">אפליקציית הרשת של Discord</a> ולהתחבר\n' +
    '2. יש ללחוץ על <b>F12</b>, לעבור ללשונית <b>Network</b> (רשת) ולרענן את הדף\n' +
    '3. יש ללחוץ על בקשה כלשהי אל <code>/api/v9/…</code>, לפתוח את <b>Request Headers</b> (כותרות הבקשה) ולהעתיק את הערך של <code>authorization</code>',
  'account.token.bot.steps':
    '<b>טוקן בוט</b>\n' +
    '1. יש לפתוח את <a href="https://discord.com/developers/applications">פורטל המפתחים של Discord</a> וליצור או לבחור יישום\n' +
    '2. יש לעבור אל <b>Bot</b>, ללחוץ על <b>Reset Token</b> ולהעתיק את הטוקן (הוא מוצג פעם אחת בלבד)\n' +
    '3. יש להפעיל את <b>Message Content Intent</b> ואז להזמין את הבוט בעזרת <b>OAuth2 URL Generator</b> (היקף <code>bot</code>; הרשאות View Channels ו-Read Message History)',
  'account.token.help.desc':
    'תוסף הדפדפן של Quillbox לא צריך טוקן בכלל: הוא מייצא ישירות מלשונית ה-Discord שבה התחברת, כולו במחשב שלך.',
  'account.token.help.btn': 'ייצוא בלי טוקן (תוסף דפדפן)',
  'account.error.empty': 'יש להזין טוקן',
  'account.error.invalid': 'טוקן לא תקין',
  'account.ok.connected': 'מחובר: {name}',
  'account.ok.disconnected': 'החיבור נותק',
  'account.connected.current': 'החשבון הנוכחי:',
  'account.connected.loaded': 'נטענו {guilds} · {channels}',
  'account.connected.serverCount': {
    one: 'שרת אחד',
    two: 'שני שרתים',
    other: '{count} שרתים',
  },
  'account.connected.channelCount': {
    one: 'ערוץ אחד',
    two: 'שני ערוצים',
    other: '{count} ערוצים',
  },
  'account.connected.disconnect': 'ניתוק',
  'account.connect': 'חיבור',
  'account.connecting': 'מתחבר…',
  'account.close': 'סגירה',
  // drawer
  'drawer.aria': 'בחירת ערוצים לייצוא',
  'snackbar.region': 'התראות',
  'drawer.step1.title': 'בחירת שרת',
  'drawer.step1.selected': {
    one: 'נבחר ערוץ אחד',
    two: 'נבחרו שני ערוצים',
    other: 'נבחרו {count} ערוצים',
  },
  'drawer.step1.search': 'חיפוש שרתים…',
  'drawer.step1.noMatch': 'אין שרתים תואמים',
  'drawer.step1.empty': 'אין שרתים זמינים',
  'drawer.step1.channelCount': {
    one: 'ערוץ אחד',
    two: 'שני ערוצים',
    other: '{count} ערוצים',
  },
  'drawer.step1.tip': 'קודם בוחרים שרת, ואז את הערוצים שבו.',
  'drawer.step1.done': 'סיום ({count})',
  'drawer.step2.back': 'חזרה לרשימת השרתים',
  'drawer.step2.title': 'ערוצים',
  'drawer.step2.selected': {
    one: 'נבחר {count}',
    two: 'נבחרו {count}',
    other: 'נבחרו {count}',
  },
  'drawer.step2.search': 'חיפוש ערוצים…',
  'drawer.step2.noMatch': 'אין ערוצים תואמים',
  'drawer.step2.empty': 'אין ערוצים להצגה בשרת הזה',
  'drawer.step2.forum': '(פורום, לא ניתן לייצוא)',
  'drawer.step2.tip': {
    one: '{name} · נבחר {count} בשרת הזה',
    two: '{name} · נבחרו {count} בשרת הזה',
    other: '{name} · נבחרו {count} בשרת הזה',
  },
  'drawer.step2.total': {
    one: 'נבחר ערוץ אחד בסך הכול',
    two: 'נבחרו שני ערוצים בסך הכול',
    other: 'נבחרו {count} ערוצים בסך הכול',
  },
  'drawer.selectAll': 'בחירת הכול',
  'drawer.deselectAll': 'ביטול בחירת הכול',
  'drawer.selectAllOf': 'בחירת הכול ב-{name}',
  'drawer.dm': 'הודעות ישירות',
  // date
  'date.picker': 'בחירת תאריך',
  'date.prevMonth': 'החודש הקודם',
  'date.nextMonth': 'החודש הבא',
  'date.hint': 'בחירת תאריך',
  'date.hintRange': 'יש לבחור תאריך נוסף כסיום',
  'date.hintTime': 'בחירת תאריך ושעה',
  'date.today': 'היום',
  'date.now': 'עכשיו',
  'date.hour': 'ש׳',
  'date.minute': 'ד׳',
  'date.second': 'שנ׳',
  'date.aria': 'בורר תאריכים',
  'date.timePicker': 'בחירת השעה לעריכה',
  'date.label.time': 'שעה',
  'date.label.hour': 'שעה',
  'date.label.minute': 'דקה',
  'date.label.second': 'שנייה',
  'date.label.start': 'התחלה',
  'date.label.end': 'סיום',
  'date.label.startTime': 'שעת התחלה',
  'date.label.endTime': 'שעת סיום',
  'date.week.0': 'ב׳',
  'date.week.1': 'ג׳',
  'date.week.2': 'ד׳',
  'date.week.3': 'ה׳',
  'date.week.4': 'ו׳',
  'date.week.5': 'ש׳',
  'date.week.6': 'א׳',
  // settings.account
  'settings.account.title': 'חשבון Discord',
  'settings.account.desc':
    'הטוקן משמש לקריאת ערוצים והודעות. ההחלטה אם לשמור אותו במחשב הזה היא שלך.',
  'settings.account.status': 'מצב החיבור',
  'settings.account.connected': '● מחובר · {name}',
  'settings.account.disconnected': '○ לא מחובר',
  'settings.account.tokenType': 'סוג הטוקן',
  'settings.account.tokenType.hint.user': 'יכול לקרוא כל שרת שהצטרפת אליו',
  'settings.account.tokenType.hint.bot': 'יכול לקרוא רק שרתים מורשים',
  'settings.account.remember': 'לזכור את הטוקן',
  'settings.account.remember.hint': 'כשהאפשרות כבויה, הטוקן נשמר רק להפעלה הנוכחית',
  'settings.account.actions': 'פעולות',
  'settings.account.change': 'החלפת חשבון',
  'settings.account.clear': 'מחיקת פרטי ההתחברות',
  'settings.account.cleared': 'פרטי ההתחברות המקומיים נמחקו',
  // settings.export
  'settings.export.title': 'הגדרות ייצוא',
  'settings.export.desc':
    'ההגדרות האלה תואמות לאפשרויות שורת הפקודה של Logwright. בדף הבית אפשר להחליף במהירות ערוץ, זמן ופורמט; כל השאר נמצא כאן.',
  // settings.scope
  'settings.scope.title': 'היקף',
  'settings.scope.desc': 'בחירת הערוצים והשרשורים לייצוא',
  'settings.scope.label': 'היקף הייצוא',
  'settings.scope.hint':
    'יש ללחוץ על כרטיס הערוץ בדף הבית, לבחור שרת ואז את הערוצים שבו. מספרם מוצג כאן.',
  'settings.scope.selected': 'ערוצים שנבחרו',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'בחירה ←',
  'settings.scope.manual': 'מזהים ידניים',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'אפשר להשאיר ריק כדי להשתמש בערוצים שסומנו למעלה. <b>מזהה קטגוריה</b> מורחב לכל הערוצים שבקטגוריה; יש להפריד בין כמה מזהים בפסיקים.',
  'settings.scope.manual.notIds': {
    one: '{text} אינו מזהה ערוץ',
    two: '{text} אינם מזהי ערוצים',
    other: '{text} אינם מזהי ערוצים',
  },
  // settings.output
  'settings.output.title': 'פלט',
  'settings.output.desc': 'נתיב פלט · חלוקה · פורמט',
  'settings.output.path': 'נתיב פלט ברירת מחדל',
  'settings.output.path.hint':
    'הנתיב לקובץ או לתיקיית הפלט. אם ניתנה תיקייה, שמות הקבצים נוצרים אוטומטית. משתני תבנית:',
  'settings.output.partition': 'חלוקה',
  'settings.output.partition.none': 'ללא',
  'settings.output.partition.count': 'לפי מספר הודעות',
  'settings.output.partition.size': 'לפי גודל קובץ',
  'settings.output.partition.hint':
    'לגודל יש להשתמש ביחידות כמו 10mb / 500kb; למספר הודעות — במספר פשוט.',
  'settings.output.format': 'פורמט ברירת מחדל',
  'settings.output.format.hint':
    'שינוי הפורמט בדף הבית גובר על ברירת המחדל הזו; בהפעלה הבאה היא חוזרת.',
  // settings.filter
  'settings.filter.title': 'מסנן',
  'settings.filter.desc': 'סינון וסדר של הודעות',
  'settings.filter.label': 'מסנן הודעות',
  'settings.filter.placeholder': 'ריק = ללא סינון',
  'settings.filter.hint':
    'משתמש בתחביר של מסנן ההודעות של Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> ו-<code>has:</code>, כאשר <code>has:</code> מקבל link, embed, file, video, image, sound, pin או invite.',
  'settings.filter.cheat': 'דף עזר',
  'settings.filter.cheat1': 'רק תמונות של משתמש מסוים',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'בלי בוטים',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'עם קובץ מצורף או קישור',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'קיבוץ',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'ביטוי במירכאות',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'סדר הפוך',
  'settings.filter.reverse.hint': 'החדשות ביותר קודם',
  'settings.filter.markdown': 'עיצוב כ-Markdown',
  // settings.media
  'settings.media.title': 'מדיה',
  'settings.media.desc': 'הורדת קבצים מצורפים ושימוש חוזר בהם',
  'settings.media.download': 'הורדת מדיה',
  'settings.media.download.hint': 'תמונות וקבצים מצורפים מהצ׳אטים מורדים למחשב',
  'settings.media.reuse': 'שימוש חוזר במדיה',
  'settings.media.dir': 'תיקיית מדיה',
  'settings.media.dir.placeholder': 'ריק = נגזר מנתיב הפלט',
  'settings.media.reuse.hint.on': 'קבצים שכבר הורדו לא יבוקשו שוב',
  'settings.media.reuse.hint.off': 'יש להפעיל קודם את „הורדת מדיה”',
  'settings.media.reuse.needDownload': 'יש להפעיל קודם את „הורדת מדיה”',
  // settings.ui
  'settings.ui.title': 'ממשק ומראה',
  'settings.ui.desc': 'הגדרות תצוגה בלבד; הן לא משפיעות על התוכן המיוצא.',
  'settings.ui.theme': 'ערכת נושא',
  'settings.ui.theme.light': 'בהירה',
  'settings.ui.theme.dark': 'כהה',
  'settings.ui.theme.system': 'לפי המערכת',
  'settings.ui.language': 'שפת הממשק',
  'settings.ui.language.system': 'לפי המערכת',
  'settings.ui.language.hint':
    'עוקבת אחר שפת המערכת בכל פעם שהיא משתנה; אם לא ניתן לזהות אותה, נעשה שימוש באנגלית.',
  // settings.content
  'settings.content.title': 'תוכן ואזור זמן',
  'settings.content.desc':
    'קובע איך הזמן והתוכן מוצגים בקבצים המיוצאים, בלי קשר לשפת הממשק.',
  'settings.content.locale': 'אזור',
  'settings.content.locale.system': 'לפי המערכת',
  'settings.content.locale.hint': 'משפיע על עיצוב התאריכים והמספרים בקבצים המיוצאים',
  'settings.content.utc': 'המרה ל-UTC',
  'settings.content.utc.hint': 'המרת כל הזמנים ל-UTC',
  'settings.content.thread': 'הכללת שרשורים',
  'settings.content.thread.none': 'ללא',
  'settings.content.thread.active': 'פעילים בלבד',
  'settings.content.thread.all': 'הכול',
  'settings.content.thread.hint':
    'שרשורים דורשים בקשות API נוספות ואיטיים יותר; שרשורים בערוצי פורום נטענים בנפרד',
  // settings.network
  'settings.network.title': 'רשת ומקביליות',
  'settings.network.desc':
    'קובע את קצב הבקשות ואת המקביליות — ערכים גבוהים מדי עלולים להפעיל את מגבלות הקצב של Discord.',
  'settings.network.rate': 'אסטרטגיית הגבלת קצב',
  'settings.network.rate.optimal': 'רגילה',
  'settings.network.rate.optimal.hint':
    'מכבדת כל כותרת הגבלת קצב ש-Discord מחזיר (הבטוחה ביותר, ברירת מחדל)',
  'settings.network.rate.burst': 'מקלה',
  'settings.network.rate.burst.hint':
    'בטוקן משתמש מכבדת רק מגבלות מומלצות; טוקן בוט פועל ללא הגבלה (על 429 עדיין מתבצע ניסיון חוזר)',
  'settings.network.rate.disabled': 'אגרסיבית',
  'settings.network.rate.disabled.hint':
    'מתעלמת לגמרי ממגבלות הקצב — המהירה ביותר, אבל עלולה לגרום ל-429',
  'settings.network.parallel': 'ערוצים במקביל',
  'settings.network.parallel.hint': 'כמה ערוצים מיוצאים בו-זמנית, 1–16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'מערכת',
  'settings.network.proxy.none': 'ללא',
  'settings.network.proxy.custom': 'מותאם אישית',
  'settings.network.proxy.hint.system':
    'משתמש בהגדרות ה-proxy של שולחן העבודה, או במשתני הסביבה http_proxy ו-https_proxy',
  'settings.network.proxy.hint.none': 'מתחבר ישירות, בלי proxy',
  'settings.network.proxy.hint.custom': 'כל בקשה עוברת דרך ה-proxy הזה; HTTPS עובר דרכו כמנהרה',
  'settings.network.proxy.address': 'כתובת ה-proxy',
  'settings.network.proxy.address.hint':
    'http://‏, https://‏, socks5://‏ או socks5h://‏ (ה-proxy מתרגם שמות מארחים), ואחריו מארח:פתחה',
  'settings.network.proxy.invalid':
    'זו אינה כתובת proxy: יש להתחיל ב-http://‏, https://‏, socks5://‏ או socks5h://‏ ולציין מארח',
  'settings.network.proxy.username': 'שם משתמש',
  'settings.network.proxy.password': 'סיסמה',
  'settings.network.proxy.credentials.hint':
    'אופציונלי. הסיסמה נשמרת במחזיק המפתחות של המערכת, לעולם לא בקובץ ההגדרות',
  // settings.advanced
  'settings.advanced.title': 'מתקדם',
  'settings.advanced.desc': 'אבחון ומידע על היישום.',
  'settings.advanced.summary': 'אפשרויות מתקדמות פעילות',
  'settings.advanced.diagnostics': 'אבחון רשת',
  'settings.advanced.check': 'בדיקת קישוריות',
  'settings.advanced.checking': 'בודק…',
  'settings.advanced.logs': 'פתיחת תיקיית היומנים',
  'settings.advanced.copy': 'העתקת נתוני האבחון',
  'settings.advanced.copied': 'נתוני האבחון הועתקו ללוח',
  'settings.advanced.copyFailed': 'ההעתקה נכשלה',
  'settings.advanced.connResult': 'תוצאות הקישוריות',
  'settings.advanced.connNote':
    'אם שורה של Discord מציגה „הרשת לא זמינה”, המחשב הזה לא מצליח להגיע ל-Discord (פרוקסי / חומת אש / חסימה אזורית) — זו לא בעיה ביישום.',
  'settings.advanced.viaProxy': 'דרך {proxy}',
  // settings.about
  'settings.about.title': 'אודות',
  'settings.about.desc': 'פרטי הגרסה ואיך להשיג את הגרסה האחרונה.',
  'settings.about.version': 'הגרסה הנוכחית',
  'settings.about.download': 'הורדת הגרסה האחרונה',
  'settings.about.download.btn': 'מעבר לדף ההורדה',
  'settings.about.download.hint':
    'אם העדכון האוטומטי לא זמין, אפשר להוריד את הגרסה האחרונה מדף ההורדה',
  'settings.about.downloadFailed': 'לא ניתן לפתוח את דף ההורדה',
  'settings.about.update': 'עדכונים',
  'settings.about.update.btn': 'בדיקת עדכונים',
  'settings.about.update.hint': 'נבדק אוטומטית בהפעלה',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'לא ניתן היה לפתוח את בוחר הקבצים',
  'settings.toast.cannotOpenLog': 'לא ניתן היה לפתוח את תיקיית היומנים',
  'settings.toast.cannotOpenLogWhy':
    'לא ניתן לפתוח את תיקיית היומנים: {reason}. פתחו אותה במנהל הקבצים במקום זאת.',
  // help.faq
  'help.faq.title': 'שאלות נפוצות',
  'help.faq.desc': 'יש ללחוץ על שאלה כדי להציג את התשובה.',
  'help.faq.connect.q': 'איך מחברים את חשבון ה-Discord?',
  'help.faq.connect.a':
    'יש ללחוץ על סמל החשבון בפינה השמאלית העליונה ולהדביק את הטוקן בחלון. טוקן משתמש וטוקן בוט מגיעים ממקומות שונים.\n\n' +
    'טוקן משתמש:\n' +
    '1. יש לפתוח בדפדפן את אפליקציית הרשת של Discord ולהתחבר\n' +
    '2. יש ללחוץ על F12 ← לשונית Network ← לרענן את הדף\n' +
    '3. יש למצוא בקשה כלשהי של /api/v9/ ולהעתיק את ערך הכותרת authorization שלה\n\n' +
    'טוקן בוט:\n' +
    '1. יש ליצור יישום בפורטל המפתחים של Discord\n' +
    '2. יש לעבור אל Bot, ללחוץ על Reset Token ולהעתיק אותו (מוצג פעם אחת בלבד)\n' +
    '3. יש להזמין את הבוט לשרת בעזרת OAuth2 URL Generator\n\n' +
    'תוסף הדפדפן של Quillbox ידריך אותך שלב אחר שלב: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'האם הטוקן שלי בטוח?',
  'help.faq.token-safety.a':
    'טוקן הוא בעצם פרטי ההתחברות שלך — אין לשתף אותו עם אף אחד.\n\n' +
    'היישום לא שולח את הטוקן לשום שרת מלבד Discord. אפשר לכבות את „לזכור את הטוקן” בהגדרות ← חשבון Discord, כך שפרטי ההתחברות יישמרו רק להפעלה הנוכחית.\n\n' +
    'אם נראה לך שהטוקן דלף, יש להסיר מיד את ההרשאה ב-Discord ← הגדרות ← מכשירים.',
  'help.faq.output-path.q': 'מה המשמעות של %C ו-%G בנתיב הפלט?',
  'help.faq.output-path.a':
    'אלה משתני תבנית של הנתיב, שמוחלפים בערכים אמיתיים בזמן הייצוא:\n\n' +
    '%C שם הערוץ       %c מזהה הערוץ     %T שם הקטגוריה      %t מזהה הקטגוריה\n' +
    '%G שם השרת        %g מזהה השרת      %P מיקום הקטגוריה   %p מיקום הערוץ\n' +
    '%a תאריך התחלה    %b תאריך סיום     %d היום             %% התו %\n\n' +
    'בייצוא של כמה ערוצים, הנתיב חייב להיות תיקייה (בלי סיומת — היישום יוצר את שם הקובץ) או להכיל משתנה לכל ערוץ כמו %C — אחרת כל הערוצים נכתבים לאותו קובץ ודורסים זה את זה.',
  'help.faq.format.q': 'באילו פורמטים של ייצוא יש תמיכה?',
  'help.faq.format.a':
    'חמישה פורמטים, בדיוק כמו ב-Logwright:\n\n' +
    'טקסט           טקסט פשוט, מתאים לקריאה מהירה\n' +
    'HTML (Dark)    דף אינטרנט בערכת נושא כהה עם עיבוד Markdown\n' +
    'HTML (Light)   דף אינטרנט בערכת נושא בהירה\n' +
    'CSV            טבלה, נוחה ל-Excel / Numbers\n' +
    'JSON           נתונים מובנים, אידיאליים לעיבוד נוסף\n\n' +
    'קובץ ה-HTML המיוצא נפתח ישירות בדפדפן, ותמונות ואימוג׳ים מוצגים בתוך הדף או כקישורים.',
  'help.faq.troubleshoot.q': 'מה עושים אם הייצוא נכשל?',
  'help.faq.troubleshoot.a':
    'כדאי לבדוק לפי הסדר:\n\n' +
    '1. האם הטוקן פג תוקף — יש להעתיק טוקן חדש\n' +
    '2. האם לחשבון יש הרשאה לקרוא את הערוץ — בוט צריך להיות מוזמן ולקבל גישה\n' +
    '3. האם טווח הזמן הגיוני — שעת הסיום חייבת להיות מאוחרת משעת ההתחלה\n' +
    '4. האם יש מספיק מקום בדיסק — הורדת מדיה תופסת הרבה מקום\n\n' +
    'אם זה עדיין נכשל, יש ללחוץ על „העתקת נתוני האבחון” בהגדרות ← מתקדם ולשלוח לנו את הפלט.',
  // help.token
  'help.token.title': 'השגת טוקן Discord',
  'help.token.desc':
    'טוקן משתמש וטוקן בוט מושגים בדרכים שונות לגמרי — יש לבחור את הסוג הדרוש. לא רוצים להתעסק עם טוקנים בכלל? תוסף הדפדפן מייצא בלי טוקן.',
  'help.token.user.title': 'טוקן משתמש',
  'help.token.user.step1': 'יש לפתוח בדפדפן את אפליקציית הרשת של Discord ולהתחבר',
  'help.token.user.step2': 'יש ללחוץ על F12 ← לשונית Network ← לרענן את הדף',
  'help.token.user.step3':
    'יש להעתיק את הכותרת authorization מבקשה כלשהי של /api/v9/ ולהדביק אותה בחלון החשבון',
  'help.token.bot.title': 'טוקן בוט',
  'help.token.bot.step1': 'יש ליצור יישום בפורטל המפתחים של Discord',
  'help.token.bot.step2': 'יש לעבור אל Bot, ללחוץ על Reset Token ולהעתיק אותו (מוצג פעם אחת בלבד)',
  'help.token.bot.step3': 'יש להזמין את הבוט לשרת ולהדביק את הטוקן בחלון החשבון',
  'help.token.btn': 'ייצוא בלי טוקן (תוסף דפדפן)',
  'help.token.note':
    'תוסף הדפדפן לא צריך טוקן: הוא קורא את לשונית ה-Discord שבה כבר התחברת ומייצא הכול באופן מקומי.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'תחילת העבודה',
  'help.start.desc': 'שלושה שלבים לייצוא הראשון.',
  'help.start.step1': 'חיבור החשבון',
  'help.start.step1d': 'יש ללחוץ על סמל החשבון בפינה השמאלית העליונה ולהדביק את טוקן ה-Discord',
  'help.start.step2': 'בחירת ערוצים',
  'help.start.step2d':
    'יש ללחוץ על כרטיס הערוץ בדף הבית, לבחור שרת ולסמן את הערוצים; לטווח הזמן יש אפשרויות מוכנות',
  'help.start.step3': 'ייצוא',
  'help.start.step3d':
    'יש לאשר את מיקום הפלט והפורמט וללחוץ על ייצוא. אפשר להציג את הקובץ מיד לאחר מכן.',
  'help.start.link1': 'איך מתחברים?',
  'help.start.link2': 'משתני נתיב',
  'help.start.link3': 'השוואת פורמטים',
  // help.more
  'help.more.title': 'צריכים עוד עזרה?',
  'help.more.desc': 'מצאתם באג או רוצים תכונה? ספרו לנו.',
  'help.more.settings': 'פתיחת ההגדרות לפתרון בעיות',
  'help.more.site': 'לאתר של Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — כלים מקצועיים ל-Discord. 👉 לכלים נוספים',
  // app
  'app.autoConnect.failed': 'החיבור האוטומטי נכשל: {error}',
  // settings.diag
  'settings.diag.failed': 'הבדיקה נכשלה',
  'settings.diag.tokenUnset': '(לא הוגדר)',
  'settings.diag.rangeUnlimited': 'ללא הגבלה',
  // update
  'update.available': 'גרסה {version} זמינה',
  'update.install': 'עדכון',
  'update.downloading': 'מוריד את העדכון…',
  'update.none': 'הגרסה שלך היא האחרונה',
  'update.checking': 'בודק אם יש עדכונים…',
  'update.failed': 'העדכון נכשל',
  'update.checkFailed': 'לא ניתן לבדוק עדכונים: {reason}',
  'update.installedRestartLater': 'העדכון הותקן — יש להפעיל מחדש את היישום בסיום הייצוא',
  'update.packageManager': 'הותקן על ידי מנהל החבילות של המערכת — יש לעדכן את Quillbox דרכו',
  // engine
  'account.emptyToken': 'יש להזין טוקן.',
  'listing.serverUnreachable': 'לא ניתן לקרוא את השרת {id}: {message}',
  'listing.directMessagesUnreachable': 'לא ניתן לקרוא את ההודעות הישירות: {message}',
  'status.invalidToken': 'הטוקן לא תקין או שפג תוקפו.',
  'status.noAccess': 'אין גישה למשאב הזה.',
  'status.notFound': 'לא נמצא.',
  'status.rateLimited': 'יותר מדי בקשות: הופעלה הגבלת קצב.',
  'status.serviceError': 'שגיאה בשירות של Discord ({status}).',
  'status.requestFailedWithDetail': 'הבקשה נכשלה: {detail}',
  'status.requestFailed': 'הבקשה נכשלה ({status}).',
  'discovery.channelUnreachable': 'לא ניתן לקרוא את הערוץ {id}: {message}',
  'discovery.categoryOutsideServer': 'הקטגוריה {id} לא נמצאת בשרת ולא ניתן להרחיב אותה',
  'discovery.categoryWithoutChannels': 'בקטגוריה {name} אין ערוץ שניתן לייצא',
  'discovery.forumNotExportable':
    'לא ניתן לייצא את הפורום {name} עצמו (יש להפעיל הכללת שרשורים כדי לייצא את הפוסטים שלו)',
  'discovery.notAnId': '"{text}" אינו מזהה ערוץ ולכן הושמט',
  'run.nothingToExport': 'אין ערוץ לייצוא.',
  'run.channelWithoutMessages': '{channel}: אין הודעות',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'מייצא את {channel}',
  'run.retrying': 'החיבור אבד, ניסיון חוזר {attempt}/{max}',
  'run.retryingServerError': 'שגיאת שירות, ניסיון חוזר {attempt}/{max}',
  'run.rateLimited': 'הגבלת קצב, ממתין {seconds} שנ׳',
  'run.engineReturnedNothing': 'הייצוא נכשל: המנוע לא החזיר דבר',
  'run.outputPathMissing': 'יש להגדיר קודם נתיב פלט.',
  'run.outputPathOverwrites':
    'בייצוא של כמה ערוצים, נתיב הפלט חייב להיות תיקייה או להכיל משתנה ערוץ כמו %C; אחרת הערוצים דורסים זה את זה.',
  'run.mediaDownloadsFailed': {
    one: 'לא ניתן היה להוריד קובץ מדיה אחד; הקישור שלו מפנה לרשת: {files}',
    two: 'לא ניתן היה להוריד שני קובצי מדיה; הקישורים שלהם מפנים לרשת: {files}',
    other: 'לא ניתן היה להוריד {count} קובצי מדיה; הקישורים שלהם מפנים לרשת: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: 'לא ניתן היה להוריד קובץ מדיה אחד; הקישור שלו מפנה לרשת: {files} ועוד {more}',
    two: 'לא ניתן היה להוריד שני קובצי מדיה; הקישורים שלהם מפנים לרשת: {files} ועוד {more}',
    other: 'לא ניתן היה להוריד {count} קובצי מדיה; הקישורים שלהם מפנים לרשת: {files} ועוד {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: שאילתה אחת נכשלה; ייתכן שחסרים שמות חברים, צבעי תפקידים, משתמשים שהגיבו או הזמנות',
    two: '{channel}: שתי שאילתות נכשלו; ייתכן שחסרים שמות חברים, צבעי תפקידים, משתמשים שהגיבו או הזמנות',
    other: '{channel}: {count} שאילתות נכשלו; ייתכן שחסרים שמות חברים, צבעי תפקידים, משתמשים שהגיבו או הזמנות',
  },
  'run.recordsSkipped': {
    one: '{channel}: הושמטה רשומה אחת שאינה הודעה (או שאין לה id)',
    two: '{channel}: הושמטו שתי רשומות שאינן הודעות (או שאין להן id)',
    other: '{channel}: הושמטו {count} רשומות שאינן הודעות (או שאין להן id)',
  },
  'run.outputPathShared':
    '{channel}: ערוץ אחר בייצוא הזה מופנה לאותו קובץ; הערוץ הזה נכתב אל {path}',
  'run.outputRenamed': '{channel}: כבר קיים קובץ בשם הזה והוא נשמר; הייצוא הזה נכתב אל {path}',
  'run.upToDate': '{channel}: מעודכן, אין שום דבר חדש',
  'run.archiveMismatch':
    'הארכיון בתיקייה הזו נכתב עם {option} {archived}, והייצוא הזה מבקש {asked}; יש להשתמש באותן אפשרויות, או לייצא לתיקייה אחרת כדי להתחיל ארכיון חדש',
  'run.archiveBusy': 'ייצוא אחר מעדכן את הארכיון ב-{path}; יש לנסות שוב אחרי שיסתיים',
  'run.archiveUnreadable': 'לא ניתן לקרוא את רשומת הארכיון {path}: {message}',
  'run.archiveNeedsFolder': 'כדי לעדכן ארכיון, נתיב הפלט חייב להיות תיקייה או תבנית',
  'run.archiveForwardOnly': 'ארכיון מתעדכן החל מההודעה הישנה ביותר: יש לכבות את הסדר ההפוך',
  'job.timeError': 'שגיאה בזמן הייצוא.',
  'job.endBeforeStart': 'שעת הסיום חייבת להיות מאוחרת משעת ההתחלה.',
  'job.tokenRefused': 'טוקן האימות לא תקין.',
  'job.channelAccessMissing': 'אין גישה לערוץ הזה.',
  'job.channelNotFound': 'לא נמצא ערוץ עם המזהה שצוין.',
  'job.channelInfoFailed': 'קבלת פרטי הערוץ נכשלה',
  'job.apiError': 'שגיאת API של Discord: {status}',
  'job.pagingStalled': 'דפי ההודעות לא מתקדמים: השירות חזר על דף או חזר אחורה.',
  'job.exportFailed': 'הייצוא נכשל',
  'job.exportFailedWithReason': 'הייצוא נכשל: {reason}',
  'job.exportCancelled': 'הייצוא בוטל.',
  'job.filterInvalid': 'ביטוי סינון לא תקין: {message}',
  'filter.unparsable': 'לא ניתן לקרוא את ביטוי הסינון מנקודה זו והלאה: {message}',
  'file.createFolderFailed': 'לא ניתן ליצור את התיקייה ({path}): {message}',
  'file.writeFailed': 'לא ניתן לכתוב את הקובץ ({path}): {message}',
  'file.downloadFailedStatus': 'ההורדה נכשלה: HTTP {status}',
  'request.refusedHost': 'הבקשה נדחתה, המארח לא מורשה: {url}',
  'request.badMethod': 'שיטת HTTP לא תקינה',
  'request.sendFailed': 'בקשת הרשת נכשלה: {message}',
  'request.bodyReadFailed': 'קריאת התגובה נכשלה: {message}',
  'request.bodyUndecodable': 'לא ניתן לפענח את גוף הבקשה: {message}',
  'request.clientFailed': 'לא ניתן להגדיר את לקוח ה-HTTP: {message}',
  'request.proxyUnreachable': 'לא ניתן להגיע לשרת ה-proxy‏ {proxy}: {message}',
  'request.proxyRefused': 'שרת ה-proxy‏ {proxy} דחה את הבקשה: {message}',
  'request.proxyCredentials': 'שרת ה-proxy‏ {proxy} דורש פרטי התחברות אחרים: {message}',
  'diag.reachable': 'זמין (HTTP {status})',
  'diag.timedOut': 'תם הזמן הקצוב (הרשת לא זמינה)',
  'diag.refused': 'החיבור נדחה (הרשת לא זמינה)',
  'file.writeRefusedNul': 'לא ניתן לכתוב את הקובץ: הנתיב מכיל תו NUL',
  'file.pathRefusedNul': 'נתיב לא תקין: הוא מכיל תו NUL',
  'file.listRefusedNul': 'לא ניתן לקרוא את התיקייה: הנתיב מכיל תו NUL',
  'file.pathNotAbsolute': 'לא נתיב מוחלט: {path}',
  'file.listFailed': 'לא ניתן לקרוא את התיקייה ({path}): {message}',
  'file.downloadFailed': 'ההורדה נכשלה ({url}): {message}',
  'file.downloadReadFailed': 'לא ניתן לקרוא את ההורדה ({url}): {message}',
  'file.downloadFailedHttp': 'ההורדה נכשלה ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'לא ניתן לפתוח את התיקייה: {message}',
  'file.pickerTitle': 'בחירת מקום השמירה',
  'file.pickerFailed': 'לא ניתן לפתוח את בוחר הקבצים: {message}',
  'settingsFile.readFailed': 'לא ניתן לקרוא את ההגדרות: {message}',
  'settingsFile.parseFailed': 'לא ניתן לפענח את ההגדרות: {message}',
  'settingsFile.writeFailed': 'לא ניתן לכתוב את ההגדרות: {message}',
  'settingsFile.createFolderFailed': 'לא ניתן ליצור את תיקיית ההגדרות: {message}',
  'command.notFound': 'הפקודה {name} לא נמצאה',
  'command.argsNotMap': 'ארגומנטים לא תקינים לפקודה `{name}`: סוג לא תקין: {kind}, נדרש אובייקט',
  'command.argMissing':
    'ארגומנט `{key}` לא תקין לפקודה `{name}`: לפקודה {name} חסר המפתח הנדרש {key}',
  'command.argWrongType':
    'ארגומנט `{key}` לא תקין לפקודה `{name}`: סוג לא תקין: {kind}, נדרש {expected}',
  'command.argInvalid': 'ארגומנט `{key}` לא תקין לפקודה `{name}`: {problem}',
  'command.failed': 'הפקודה {name} נכשלה',
  'command.invalidCall': 'קריאה לא תקינה: {message}',
  'command.callNotText': 'קריאה לא תקינה: ההודעה חייבת להיות טקסט ה-JSON של קריאה',
  'command.noName': 'קריאה לא תקינה: אין שם פקודה',
  'window.closing': 'החלון נסגר',
  'window.noPanel': 'אין חלון שבו אפשר להציג את החלונית',
  'serve.cannotListen': 'לא ניתן להאזין ב-127.0.0.1:{port}: {reason}',
  'engine.noExport': 'אין לדף הזה ייצוא {id}',
  'engine.noAccount': 'אין חשבון מחובר בדף הזה',
  'engine.unknownTokenType': 'סוג אסימון לא ידוע "{type}"',
  'engine.invalidRequest': 'בקשת ייצוא לא תקינה: {reason}',
  'updater.checkFailed': 'בדיקת העדכונים נכשלה: {message}',
  'updater.failed': 'העדכון נכשל: {message}',
  'updater.notFound': 'העדכון {version} לא נמצא',
  'updater.relaunchFailed': 'ההפעלה מחדש נכשלה',
  'updater.notWebAddress': 'לא כתובת אינטרנט: {url}',
  'description': '{description}',
};

export default he;
