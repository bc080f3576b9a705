// Greek.
import type { Messages } from './en';

const el: Messages = {
  // common
  'common.cancel': 'Ακύρωση',
  'common.close': 'Κλείσιμο',
  'common.browse': 'Περιήγηση…',
  'common.edit': 'Επεξεργασία →',
  'common.browseFailed': 'Δεν είναι δυνατό το άνοιγμα της επιλογής αρχείου',
  'common.exportFailed': 'Η εξαγωγή απέτυχε',
  'common.pickOutputFile': 'Επιλογή αρχείου εξόδου',
  'common.pickAssetsDir': 'Επιλογή φακέλου πολυμέσων',
  'common.quoted': '«{text}»',
  'common.pickOutputFolder': 'Επιλογή φακέλου εξόδου',
  'common.browseFailedWhy': 'Δεν ανοίγει ο επιλογέας αρχείων: {reason}. Πληκτρολογήστε τη διαδρομή στο πεδίο.',
  // nav
  'nav.home': 'Αρχική',
  'nav.help': 'Βοήθεια',
  'nav.settings': 'Ρυθμίσεις',
  'nav.main': 'Κύρια πλοήγηση',
  // header
  'header.account': 'Λογαριασμός: {value}',
  'header.account.title': 'Διαχείριση λογαριασμού',
  'header.account.connected': 'Χωρίς σύνδεση',
  'header.account.name': 'λογαριασμός',
  'header.help': 'Βοήθεια',
  // home.empty
  'home.empty.title': 'Χωρίς σύνδεση στο Discord',
  'home.empty.action': 'Σύνδεση λογαριασμού',
  'home.empty.desc':
    'Κάντε κλικ στο εικονίδιο λογαριασμού επάνω δεξιά, επικολλήστε το token σας για να συνδεθείτε και ξεκινήστε την εξαγωγή.',
  // home.channel
  'home.channel.none': 'Δεν έχει επιλεγεί κανάλι',
  'home.channel.manual': {
    one: '{count} κανάλι ορίστηκε χειροκίνητα',
    other: '{count} κανάλια ορίστηκαν χειροκίνητα',
  },
  'home.channel.manualIds': {
    one: '{count} ID καναλιού ορίστηκε χειροκίνητα',
    other: '{count} ID καναλιών ορίστηκαν χειροκίνητα',
  },
  'home.channel.pick': 'Κάντε κλικ για να επιλέξετε τα κανάλια προς εξαγωγή',
  'home.channel.extra': ' + {count} χειροκίνητα',
  'home.channel.multi': {
    one: '{count} κανάλι επιλεγμένο{extra} · παράλληλη εξαγωγή',
    other: '{count} κανάλια επιλεγμένα{extra} · παράλληλη εξαγωγή',
  },
  // home.range
  'home.range.label': '⏱ Χρονικό διάστημα',
  'home.range.presets': 'Έτοιμα χρονικά διαστήματα',
  'home.range.1d': 'Τελευταίες 24 ώρες',
  'home.range.7d': 'Τελευταίες 7 ημέρες',
  'home.range.30d': 'Τελευταίες 30 ημέρες',
  'home.range.month': 'Αυτός ο μήνας',
  'home.range.year': 'Αυτό το έτος',
  'home.range.all': 'Όλο το ιστορικό',
  'home.range.custom': 'Προσαρμοσμένο',
  'home.range.start': 'Από',
  'home.range.end': 'Έως',
  'home.range.startDate': 'Ημερομηνία έναρξης',
  'home.range.startTime': 'Ώρα έναρξης',
  'home.range.endDate': 'Ημερομηνία λήξης',
  'home.range.endTime': 'Ώρα λήξης',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Θέση εξόδου',
  'home.output.vars': 'Μεταβλητές προτύπου',
  'home.output.vars.title': 'Εμφάνιση μεταβλητών προτύπου διαδρομής',
  'home.output.path': 'Διαδρομή εξόδου',
  'home.output.remember': 'Απομνημόνευση',
  'home.output.modeDir': 'Λειτουργία φακέλου: κάθε κανάλι αποθηκεύεται σε δικό του αρχείο με αυτόματο όνομα.',
  'home.output.modeFile':
    'Λειτουργία αρχείου: η διαδρομή χρησιμοποιείται ως έχει· τα %C / %G αντικαθίστανται για κάθε κανάλι.',
  'home.output.update': 'Ενημέρωση αρχειοθήκης σε αυτόν τον φάκελο',
  'home.output.updateHint':
    'Εξάγει μόνο τα μηνύματα μετά το τελευταίο που υπάρχει ήδη σε αυτόν τον φάκελο, σε νέα αρχεία δίπλα στα προηγούμενα. Τα μηνύματα που επεξεργάστηκαν ή διαγράφηκαν μετά την αρχειοθέτησή τους μένουν όπως ήταν.',
  'home.output.vars.hint': 'Κάντε κλικ σε μια μεταβλητή για να την εισαγάγετε στη θέση του δρομέα',
  'home.output.vars.collapse': 'Σύμπτυξη',
  'home.output.vars.ruleTitle': 'Κανόνας',
  'home.output.vars.rule':
    'Κατά την εξαγωγή πολλών καναλιών, η διαδρομή μπορεί να είναι <strong>φάκελος</strong> (χωρίς επέκταση — η εφαρμογή δημιουργεί το όνομα αρχείου) ή να περιέχει μεταβλητές όπως <strong>%C</strong> (ένα αρχείο ανά κανάλι). Με σταθερό όνομα αρχείου χωρίς μεταβλητές, τα κανάλια θα αντικαθιστούν το ένα το άλλο.',
  'home.output.var.channelName': 'Όνομα καναλιού',
  'home.output.var.channelId': 'ID καναλιού',
  'home.output.var.categoryName': 'Όνομα κατηγορίας',
  'home.output.var.categoryId': 'ID κατηγορίας',
  'home.output.var.guildName': 'Όνομα διακομιστή',
  'home.output.var.guildId': 'ID διακομιστή',
  'home.output.var.categoryPos': 'Θέση κατηγορίας',
  'home.output.var.channelPos': 'Θέση καναλιού',
  'home.output.var.date': 'Ημερομηνία',
  'home.output.var.startDate': 'Ημερομηνία έναρξης',
  'home.output.var.endDate': 'Ημερομηνία λήξης',
  'home.output.var.literal': 'Χαρακτήρας %',
  // home.format
  'home.format.label': '📄 Μορφή',
  'home.format.group': 'Μορφή εξαγωγής',
  // home.export
  'home.export.button': 'Εξαγωγή',
  'home.export.running': 'Εξαγωγή…',
  'home.export.needAccount': 'Συνδέστε πρώτα τον λογαριασμό σας Discord',
  'home.export.needChannel': 'Επιλέξτε πρώτα τα κανάλια προς εξαγωγή',
  'home.export.done': {
    one: '✓ Η εξαγωγή ολοκληρώθηκε · γράφτηκε {count} μήνυμα',
    other: '✓ Η εξαγωγή ολοκληρώθηκε · γράφτηκαν {count} μηνύματα',
  },
  'home.export.cancelledDone': {
    one: '⏹ Η εξαγωγή ακυρώθηκε · γράφτηκε {count} μήνυμα',
    other: '⏹ Η εξαγωγή ακυρώθηκε · γράφτηκαν {count} μηνύματα',
  },
  'home.export.channelAdded': {
    one: '{channel}: προστέθηκε {count} νέο μήνυμα',
    other: '{channel}: προστέθηκαν {count} νέα μηνύματα',
  },
  'home.export.channelUpToDate': '{channel}: ενημερωμένο',
  'home.export.locate': 'Εμφάνιση αρχείου',
  'home.export.openFolder': 'Άνοιγμα φακέλου',
  'home.export.failed': {
    one: 'Η εξαγωγή {count} καναλιού απέτυχε',
    other: 'Η εξαγωγή {count} καναλιών απέτυχε',
  },
  'home.export.warnings': {
    one: '{count} προειδοποίηση',
    other: '{count} προειδοποιήσεις',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'Εξαγωγή',
  'home.export.cancel': 'Ακύρωση εξαγωγής',
  'home.export.cancelling': 'Ακύρωση…',
  'home.export.wait.rateLimit': 'αναμονή για το όριο ρυθμού της υπηρεσίας · {seconds} δ',
  'home.export.wait.serverError': 'σφάλμα υπηρεσίας, νέα προσπάθεια {attempt}/{max} · {seconds} δ',
  'home.export.wait.lostConnection': 'η σύνδεση χάθηκε, νέα προσπάθεια {attempt}/{max} · {seconds} δ',
  'home.export.running.channels': 'Κανάλια σε εξαγωγή',
  'home.export.notWritten': 'Δεν γράφτηκαν: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Συνδέστε πρώτα τον λογαριασμό σας Discord',
  'home.toast.badRange': 'Μη έγκυρη μορφή χρονικού διαστήματος',
  'home.toast.cannotOpenFolder': 'Δεν ήταν δυνατό το άνοιγμα του φακέλου',
  'home.toast.cannotLocate': 'Δεν ήταν δυνατή η εμφάνιση του αρχείου',
  'home.toast.cannotLocateWhy':
    'Δεν ήταν δυνατή η εμφάνιση του αρχείου: {reason}. Ανοίξτε το μόνοι σας από τη διαδρομή που φαίνεται.',
  'home.toast.cannotOpenFolderWhy':
    'Δεν ήταν δυνατό το άνοιγμα του φακέλου: {reason}. Ανοίξτε τον μόνοι σας από τη διαδρομή που φαίνεται.',
  'home.toast.pathFixed': 'Σταθερό όνομα αρχείου χωρίς μεταβλητές — τα κανάλια θα αντικαταστήσουν το ένα το άλλο',
  'home.toast.range.startDate': 'Η ημερομηνία έναρξης πρέπει να έχει τη μορφή YYYY/MM/DD',
  'home.toast.range.endDate': 'Η ημερομηνία λήξης πρέπει να έχει τη μορφή YYYY/MM/DD',
  'home.toast.range.startTime': 'Η ώρα έναρξης πρέπει να έχει τη μορφή HH:mm:ss',
  'home.toast.range.endTime': 'Η ώρα λήξης πρέπει να έχει τη μορφή HH:mm:ss',
  'home.toast.range.missingEnd': 'Συμπληρώστε την ώρα λήξης',
  'home.toast.range.startAfterEnd': 'Η ώρα έναρξης δεν μπορεί να είναι μετά την ώρα λήξης',
  'home.toast.channelsFailed': {
    one: 'Η εξαγωγή {count} καναλιού απέτυχε',
    other: 'Η εξαγωγή {count} καναλιών απέτυχε',
  },
  'home.toast.done': {
    one: 'Η εξαγωγή ολοκληρώθηκε: {count} αρχείο',
    other: 'Η εξαγωγή ολοκληρώθηκε: {count} αρχεία',
  },
  'home.toast.cancelled': 'Η εξαγωγή ακυρώθηκε: τα αρχεία των καναλιών που ολοκληρώθηκαν διατηρούνται',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Διαχωρισμός ανά {count} μήνυμα',
    other: 'Διαχωρισμός ανά {count} μηνύματα',
  },
  'home.adv.partitionSize': 'Διαχωρισμός {value}',
  'home.adv.filter': 'Κανόνες φίλτρου',
  'home.adv.reverse': 'Αντίστροφη σειρά',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Λήψη πολυμέσων',
  'home.adv.reuse': 'Επαναχρησιμοποίηση πολυμέσων',
  'home.adv.locale': 'Τοπικές ρυθμίσεις {value}',
  'home.adv.utc': 'Κανονικοποίηση σε UTC',
  'home.adv.thread': 'Νήματα: {value}',
  'home.adv.assetsDir': 'Προσαρμοσμένος φάκελος πολυμέσων',
  'home.adv.none': 'Κανένα',
  // account
  'account.title': 'Λογαριασμός Discord',
  'account.tab.user': 'Token χρήστη',
  'account.tab.bot': 'Token bot',
  'account.token.placeholder': 'Επικόλληση token',
  'account.token.hint.user':
    'Ένα token χρήστη μπορεί να διαβάσει κάθε διακομιστή στον οποίο συμμετέχετε (σύμφωνα με τους Όρους Χρήσης του Discord).',
  'account.token.hint.bot':
    'Ένα token bot μπορεί να διαβάσει μόνο τους διακομιστές για τους οποίους έχει εξουσιοδοτηθεί από τον διαχειριστή τους.',
  'account.token.help.title': 'Δεν ξέρετε πώς να βρείτε ένα token;',
  'account.token.user.steps':
    '<b>Token χρήστη</b>\n' +
    '1. Ανοίξτε τη <a href="https://discord.com/app">διαδικτυακή εφαρμογή του Discord</a> στο πρόγραμμα περιήγησης και συνδεθείτε\n' +
    '2. Πατήστε <b>F12</b>, μεταβείτε στην καρτέλα <b>Network</b> (Δίκτυο) και φορτώστε ξανά τη σελίδα\n' +
    '3. Κάντε κλικ σε οποιοδήποτε αίτημα προς <code>/api/v9/…</code>, ανοίξτε τα <b>Request Headers</b> (κεφαλίδες αιτήματος) και αντιγράψτε την τιμή <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token bot</b>\n' +
    '1. Ανοίξτε την <a href="https://discord.com/developers/applications">Πύλη προγραμματιστών του Discord</a> και δημιουργήστε ή επιλέξτε μια εφαρμογή\n' +
    '2. Μεταβείτε σε <b>Bot</b> → <b>Reset Token</b> και αντιγράψτε το token (εμφανίζεται μόνο μία φορά)\n' +
    '3. Ενεργοποιήστε το <b>Message Content Intent</b> και προσκαλέστε το bot με το <b>OAuth2 URL Generator</b> (scope <code>bot</code>· δικαιώματα View Channels και Read Message History)',
  'account.token.help.desc':
    'Η επέκταση προγράμματος περιήγησης Quillbox δεν χρειάζεται καθόλου token: κάνει εξαγωγή απευθείας από την καρτέλα του Discord όπου είστε συνδεδεμένοι, εξ ολοκλήρου στον υπολογιστή σας.',
  'account.token.help.btn': 'Εξαγωγή χωρίς token (επέκταση προγράμματος περιήγησης)',
  'account.error.empty': 'Εισαγάγετε ένα token',
  'account.error.invalid': 'Μη έγκυρο token',
  'account.ok.connected': 'Συνδέθηκε: {name}',
  'account.ok.disconnected': 'Αποσυνδέθηκε',
  'account.connected.current': 'Τρέχων λογαριασμός:',
  'account.connected.loaded': 'Φορτώθηκαν {guilds} · {channels}',
  'account.connected.serverCount': {
    one: '{count} διακομιστής',
    other: '{count} διακομιστές',
  },
  'account.connected.channelCount': {
    one: '{count} κανάλι',
    other: '{count} κανάλια',
  },
  'account.connected.disconnect': 'Αποσύνδεση',
  'account.connect': 'Σύνδεση',
  'account.connecting': 'Σύνδεση…',
  'account.close': 'Κλείσιμο',
  // drawer
  'drawer.aria': 'Επιλογή καναλιών προς εξαγωγή',
  'snackbar.region': 'Ειδοποιήσεις',
  'drawer.step1.title': 'Επιλέξτε διακομιστή',
  'drawer.step1.selected': {
    one: '{count} κανάλι επιλεγμένο',
    other: '{count} κανάλια επιλεγμένα',
  },
  'drawer.step1.search': 'Αναζήτηση διακομιστών…',
  'drawer.step1.noMatch': 'Δεν βρέθηκαν διακομιστές',
  'drawer.step1.empty': 'Δεν υπάρχουν διαθέσιμοι διακομιστές',
  'drawer.step1.channelCount': {
    one: '{count} κανάλι',
    other: '{count} κανάλια',
  },
  'drawer.step1.tip': 'Επιλέξτε πρώτα διακομιστή και μετά κανάλια σε αυτόν.',
  'drawer.step1.done': 'Τέλος ({count})',
  'drawer.step2.back': 'Πίσω στη λίστα διακομιστών',
  'drawer.step2.title': 'Κανάλια',
  'drawer.step2.selected': {
    one: '{count} επιλεγμένο',
    other: '{count} επιλεγμένα',
  },
  'drawer.step2.search': 'Αναζήτηση καναλιών…',
  'drawer.step2.noMatch': 'Δεν βρέθηκαν κανάλια',
  'drawer.step2.empty': 'Δεν υπάρχουν κανάλια για εμφάνιση σε αυτόν τον διακομιστή',
  'drawer.step2.forum': '(φόρουμ, δεν εξάγεται)',
  'drawer.step2.tip': {
    one: '{name} · {count} επιλεγμένο σε αυτόν τον διακομιστή',
    other: '{name} · {count} επιλεγμένα σε αυτόν τον διακομιστή',
  },
  'drawer.step2.total': {
    one: 'Συνολικά {count} κανάλι επιλεγμένο',
    other: 'Συνολικά {count} κανάλια επιλεγμένα',
  },
  'drawer.selectAll': 'Επιλογή όλων',
  'drawer.deselectAll': 'Αποεπιλογή όλων',
  'drawer.selectAllOf': 'Επιλογή όλων σε {name}',
  'drawer.dm': 'Άμεσα μηνύματα',
  // date
  'date.picker': 'Επιλέξτε ημερομηνία',
  'date.prevMonth': 'Προηγούμενος μήνας',
  'date.nextMonth': 'Επόμενος μήνας',
  'date.hint': 'Επιλέξτε ημερομηνία',
  'date.hintRange': 'Επιλέξτε δεύτερη ημερομηνία ως τέλος',
  'date.hintTime': 'Επιλέξτε ημερομηνία και ώρα',
  'date.today': 'Σήμερα',
  'date.now': 'Τώρα',
  'date.hour': 'ώ',
  'date.minute': 'λ',
  'date.second': 'δ',
  'date.aria': 'Επιλογή ημερομηνίας',
  'date.timePicker': 'Επιλέξτε την ώρα προς επεξεργασία',
  'date.label.time': 'Ώρα',
  'date.label.hour': 'Ώρα',
  'date.label.minute': 'Λεπτό',
  'date.label.second': 'Δευτερόλεπτο',
  'date.label.start': 'Έναρξη',
  'date.label.end': 'Λήξη',
  'date.label.startTime': 'Ώρα έναρξης',
  'date.label.endTime': 'Ώρα λήξης',
  'date.week.0': 'Δευ',
  'date.week.1': 'Τρί',
  'date.week.2': 'Τετ',
  'date.week.3': 'Πέμ',
  'date.week.4': 'Παρ',
  'date.week.5': 'Σάβ',
  'date.week.6': 'Κυρ',
  // settings.account
  'settings.account.title': 'Λογαριασμός Discord',
  'settings.account.desc':
    'Το token χρησιμοποιείται για την ανάγνωση καναλιών και μηνυμάτων. Εσείς επιλέγετε αν θα αποθηκεύεται σε αυτόν τον υπολογιστή.',
  'settings.account.status': 'Κατάσταση σύνδεσης',
  'settings.account.connected': '● Συνδεδεμένο · {name}',
  'settings.account.disconnected': '○ Χωρίς σύνδεση',
  'settings.account.tokenType': 'Τύπος token',
  'settings.account.tokenType.hint.user': 'Διαβάζει κάθε διακομιστή στον οποίο συμμετέχετε',
  'settings.account.tokenType.hint.bot': 'Διαβάζει μόνο εξουσιοδοτημένους διακομιστές',
  'settings.account.remember': 'Απομνημόνευση token',
  'settings.account.remember.hint': 'Όταν είναι ανενεργό, διατηρείται μόνο για αυτή την εκτέλεση',
  'settings.account.actions': 'Ενέργειες',
  'settings.account.change': 'Αλλαγή λογαριασμού',
  'settings.account.clear': 'Διαγραφή διαπιστευτηρίων',
  'settings.account.cleared': 'Τα τοπικά διαπιστευτήρια διαγράφηκαν',
  // settings.export
  'settings.export.title': 'Ρυθμίσεις εξαγωγής',
  'settings.export.desc':
    'Αντιστοιχούν στις επιλογές γραμμής εντολών του Logwright. Στην Αρχική αλλάζετε γρήγορα κανάλι, χρόνο και μορφή· τα υπόλοιπα βρίσκονται εδώ.',
  // settings.scope
  'settings.scope.title': 'Εύρος',
  'settings.scope.desc': 'Επιλέξτε τα κανάλια και τα νήματα προς εξαγωγή',
  'settings.scope.label': 'Εύρος εξαγωγής',
  'settings.scope.hint':
    'Κάντε κλικ στην κάρτα καναλιού στην Αρχική, επιλέξτε διακομιστή και μετά κανάλια σε αυτόν. Το πλήθος εμφανίζεται εδώ.',
  'settings.scope.selected': 'Επιλεγμένα κανάλια',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Επιλογή →',
  'settings.scope.manual': 'Χειροκίνητα ID',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Αφήστε κενό για να χρησιμοποιηθούν τα κανάλια που επιλέχθηκαν παραπάνω. Ένα <b>ID κατηγορίας</b> αναπτύσσεται σε όλα τα κανάλια της κατηγορίας· διαχωρίστε πολλά ID με κόμματα.',
  'settings.scope.manual.notIds': {
    one: 'Το {text} δεν είναι ID καναλιού',
    other: 'Τα {text} δεν είναι ID καναλιών',
  },
  // settings.output
  'settings.output.title': 'Έξοδος',
  'settings.output.desc': 'Διαδρομή εξόδου · διαχωρισμός · μορφή',
  'settings.output.path': 'Προεπιλεγμένη διαδρομή εξόδου',
  'settings.output.path.hint':
    'Διαδρομή προς το αρχείο ή τον φάκελο εξόδου. Αν δοθεί φάκελος, τα ονόματα αρχείων δημιουργούνται αυτόματα. Μεταβλητές προτύπου:',
  'settings.output.partition': 'Διαχωρισμός',
  'settings.output.partition.none': 'Κανένας',
  'settings.output.partition.count': 'Κατά πλήθος μηνυμάτων',
  'settings.output.partition.size': 'Κατά μέγεθος αρχείου',
  'settings.output.partition.hint':
    'Για μέγεθος χρησιμοποιήστε μονάδες όπως 10mb / 500kb· για πλήθος έναν απλό αριθμό.',
  'settings.output.format': 'Προεπιλεγμένη μορφή',
  'settings.output.format.hint':
    'Η αλλαγή μορφής στην Αρχική παρακάμπτει αυτή την προεπιλογή· στην επόμενη εκκίνηση επανέρχεται.',
  // settings.filter
  'settings.filter.title': 'Φίλτρο',
  'settings.filter.desc': 'Φιλτράρισμα και σειρά μηνυμάτων',
  'settings.filter.label': 'Φίλτρο μηνυμάτων',
  'settings.filter.placeholder': 'Κενό = χωρίς φιλτράρισμα',
  'settings.filter.hint':
    'Χρησιμοποιεί τη σύνταξη του φίλτρου μηνυμάτων του Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> και <code>has:</code>, όπου το <code>has:</code> δέχεται link, embed, file, video, image, sound, pin ή invite.',
  'settings.filter.cheat': 'Σύντομος οδηγός',
  'settings.filter.cheat1': 'Μόνο εικόνες από ένα άτομο',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Εξαίρεση bot',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Με συνημμένο ή σύνδεσμο',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Ομαδοποίηση',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Φράση σε εισαγωγικά',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Αντίστροφη σειρά',
  'settings.filter.reverse.hint': 'Πρώτα τα νεότερα',
  'settings.filter.markdown': 'Μορφοποίηση ως Markdown',
  // settings.media
  'settings.media.title': 'Πολυμέσα',
  'settings.media.desc': 'Λήψη και επαναχρησιμοποίηση συνημμένων',
  'settings.media.download': 'Λήψη πολυμέσων',
  'settings.media.download.hint': 'Οι εικόνες και τα συνημμένα των συνομιλιών αποθηκεύονται τοπικά',
  'settings.media.reuse': 'Επαναχρησιμοποίηση πολυμέσων',
  'settings.media.dir': 'Φάκελος πολυμέσων',
  'settings.media.dir.placeholder': 'Κενό = προκύπτει από τη διαδρομή εξόδου',
  'settings.media.reuse.hint.on': 'Τα αρχεία που έχουν ήδη ληφθεί δεν ζητούνται ξανά',
  'settings.media.reuse.hint.off': 'Ενεργοποιήστε πρώτα τη «Λήψη πολυμέσων»',
  'settings.media.reuse.needDownload': 'Ενεργοποιήστε πρώτα τη «Λήψη πολυμέσων»',
  // settings.ui
  'settings.ui.title': 'Διεπαφή και εμφάνιση',
  'settings.ui.desc': 'Ρυθμίσεις μόνο εμφάνισης· δεν επηρεάζουν το περιεχόμενο που εξάγεται.',
  'settings.ui.theme': 'Θέμα',
  'settings.ui.theme.light': 'Ανοιχτό',
  'settings.ui.theme.dark': 'Σκούρο',
  'settings.ui.theme.system': 'Όπως το σύστημα',
  'settings.ui.language': 'Γλώσσα διεπαφής',
  'settings.ui.language.system': 'Όπως το σύστημα',
  'settings.ui.language.hint':
    'Ακολουθεί τη γλώσσα του συστήματος όποτε αλλάζει· αν δεν μπορεί να προσδιοριστεί, χρησιμοποιούνται τα Αγγλικά.',
  // settings.content
  'settings.content.title': 'Περιεχόμενο και ζώνη ώρας',
  'settings.content.desc':
    'Καθορίζει πώς εμφανίζονται η ώρα και το περιεχόμενο στα αρχεία εξαγωγής, ανεξάρτητα από τη γλώσσα της διεπαφής.',
  'settings.content.locale': 'Τοπικές ρυθμίσεις',
  'settings.content.locale.system': 'Όπως το σύστημα',
  'settings.content.locale.hint': 'Επηρεάζει τη μορφή ημερομηνιών / αριθμών στα αρχεία εξαγωγής',
  'settings.content.utc': 'Κανονικοποίηση σε UTC',
  'settings.content.utc.hint': 'Μετατροπή όλων των ωρών σε UTC',
  'settings.content.thread': 'Συμπερίληψη νημάτων',
  'settings.content.thread.none': 'Κανένα',
  'settings.content.thread.active': 'Μόνο ενεργά',
  'settings.content.thread.all': 'Όλα',
  'settings.content.thread.hint':
    'Τα νήματα απαιτούν επιπλέον αιτήματα API και είναι πιο αργά· τα νήματα των καναλιών φόρουμ λαμβάνονται χωριστά',
  // settings.network
  'settings.network.title': 'Δίκτυο και ταυτοχρονισμός',
  'settings.network.desc':
    'Ελέγχει τον ρυθμό αιτημάτων και την παραλληλία — πολύ υψηλές τιμές μπορεί να ενεργοποιήσουν τα όρια ρυθμού του Discord.',
  'settings.network.rate': 'Στρατηγική ορίου ρυθμού',
  'settings.network.rate.optimal': 'Τυπική',
  'settings.network.rate.optimal.hint':
    'Τηρεί κάθε κεφαλίδα ορίου ρυθμού που επιστρέφει το Discord (ασφαλέστερη, προεπιλογή)',
  'settings.network.rate.burst': 'Χαλαρή',
  'settings.network.rate.burst.hint':
    'Τηρεί μόνο τα συνιστώμενα όρια για token χρήστη· τα token bot λειτουργούν χωρίς περιορισμό (το 429 επαναλαμβάνεται ούτως ή άλλως)',
  'settings.network.rate.disabled': 'Επιθετική',
  'settings.network.rate.disabled.hint': 'Αγνοεί εντελώς τα όρια ρυθμού — ταχύτερη, αλλά μπορεί να προκαλέσει 429',
  'settings.network.parallel': 'Παράλληλα κανάλια',
  'settings.network.parallel.hint': 'Πόσα κανάλια εξάγονται ταυτόχρονα, 1–16',
  'settings.network.proxy': 'Διακομιστής μεσολάβησης',
  'settings.network.proxy.system': 'Συστήματος',
  'settings.network.proxy.none': 'Κανένας',
  'settings.network.proxy.custom': 'Προσαρμοσμένος',
  'settings.network.proxy.hint.system':
    'Χρησιμοποιεί τις ρυθμίσεις μεσολάβησης της επιφάνειας εργασίας ή τις μεταβλητές περιβάλλοντος http_proxy και https_proxy',
  'settings.network.proxy.hint.none': 'Συνδέεται απευθείας, χωρίς διακομιστή μεσολάβησης',
  'settings.network.proxy.hint.custom':
    'Κάθε αίτημα περνά από αυτόν τον διακομιστή μεσολάβησης· το HTTPS τον διασχίζει ως σήραγγα',
  'settings.network.proxy.address': 'Διεύθυνση διακομιστή μεσολάβησης',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// ή socks5h:// (ο διακομιστής επιλύει τα ονόματα κεντρικών υπολογιστών), μετά κεντρικός:θύρα',
  'settings.network.proxy.invalid':
    'Δεν είναι διεύθυνση διακομιστή μεσολάβησης: ξεκινήστε με http://, https://, socks5:// ή socks5h:// και δώστε έναν κεντρικό υπολογιστή',
  'settings.network.proxy.username': 'Όνομα χρήστη',
  'settings.network.proxy.password': 'Κωδικός πρόσβασης',
  'settings.network.proxy.credentials.hint':
    'Προαιρετικό. Ο κωδικός φυλάσσεται στην κλειδοθήκη του συστήματος, ποτέ στο αρχείο ρυθμίσεων',
  // settings.advanced
  'settings.advanced.title': 'Για προχωρημένους',
  'settings.advanced.desc': 'Διαγνωστικά και πληροφορίες.',
  'settings.advanced.summary': 'Ενεργές επιλογές για προχωρημένους',
  'settings.advanced.diagnostics': 'Διαγνωστικά δικτύου',
  'settings.advanced.check': 'Έλεγχος συνδεσιμότητας',
  'settings.advanced.checking': 'Έλεγχος…',
  'settings.advanced.logs': 'Άνοιγμα φακέλου αρχείων καταγραφής',
  'settings.advanced.copy': 'Αντιγραφή διαγνωστικών',
  'settings.advanced.copied': 'Τα διαγνωστικά αντιγράφηκαν στο πρόχειρο',
  'settings.advanced.copyFailed': 'Η αντιγραφή απέτυχε',
  'settings.advanced.connResult': 'Αποτελέσματα συνδεσιμότητας',
  'settings.advanced.connNote':
    'Αν μια γραμμή του Discord δείχνει «δίκτυο μη προσβάσιμο», αυτός ο υπολογιστής δεν μπορεί να φτάσει στο Discord (διακομιστής μεσολάβησης / τείχος προστασίας / περιφερειακός αποκλεισμός) — δεν πρόκειται για πρόβλημα της εφαρμογής.',
  'settings.advanced.viaProxy': 'μέσω {proxy}',
  // settings.about
  'settings.about.title': 'Σχετικά',
  'settings.about.desc': 'Πληροφορίες έκδοσης και πώς να αποκτήσετε την τελευταία έκδοση.',
  'settings.about.version': 'Τρέχουσα έκδοση',
  'settings.about.download': 'Λήψη της τελευταίας έκδοσης',
  'settings.about.download.btn': 'Μετάβαση στη σελίδα λήψης',
  'settings.about.download.hint':
    'Αν η αυτόματη ενημέρωση δεν είναι διαθέσιμη, κατεβάστε την τελευταία έκδοση από τη σελίδα λήψης',
  'settings.about.downloadFailed': 'Δεν είναι δυνατό το άνοιγμα της σελίδας λήψης',
  'settings.about.update': 'Ενημερώσεις',
  'settings.about.update.btn': 'Έλεγχος για ενημερώσεις',
  'settings.about.update.hint': 'Ελέγχεται αυτόματα κατά την εκκίνηση',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Δεν ήταν δυνατό το άνοιγμα της επιλογής αρχείου',
  'settings.toast.cannotOpenLog': 'Δεν ήταν δυνατό το άνοιγμα του φακέλου αρχείων καταγραφής',
  'settings.toast.cannotOpenLogWhy':
    'Δεν ήταν δυνατό το άνοιγμα του φακέλου καταγραφής: {reason}. Ανοίξτε τον στη διαχείριση αρχείων.',
  // help.faq
  'help.faq.title': 'Συχνές ερωτήσεις',
  'help.faq.desc': 'Κάντε κλικ σε μια ερώτηση για να δείτε την απάντηση.',
  'help.faq.connect.q': 'Πώς συνδέω τον λογαριασμό μου Discord;',
  'help.faq.connect.a':
    'Κάντε κλικ στο εικονίδιο λογαριασμού επάνω δεξιά και επικολλήστε το token σας στο παράθυρο. Τα token χρήστη και bot προέρχονται από διαφορετικά σημεία.\n\n' +
    'Token χρήστη:\n' +
    '1. Ανοίξτε τη διαδικτυακή εφαρμογή του Discord στο πρόγραμμα περιήγησης και συνδεθείτε\n' +
    '2. Πατήστε F12 → καρτέλα Network → φορτώστε ξανά τη σελίδα\n' +
    '3. Βρείτε οποιοδήποτε αίτημα /api/v9/ και αντιγράψτε την τιμή της κεφαλίδας authorization\n\n' +
    'Token bot:\n' +
    '1. Δημιουργήστε μια εφαρμογή στην Πύλη προγραμματιστών του Discord\n' +
    '2. Bot → Reset Token → αντιγράψτε το (εμφανίζεται μόνο μία φορά)\n' +
    '3. Προσκαλέστε το bot στον διακομιστή σας με το OAuth2 URL Generator\n\n' +
    'Η επέκταση προγράμματος περιήγησης Quillbox σάς καθοδηγεί βήμα βήμα: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Είναι ασφαλές το token μου;',
  'help.faq.token-safety.a':
    'Ένα token είναι ουσιαστικά το διαπιστευτήριο σύνδεσής σας — μην το μοιραστείτε ποτέ με κανέναν.\n\n' +
    'Η εφαρμογή δεν στέλνει ποτέ το token σας σε άλλον διακομιστή εκτός από το Discord. Μπορείτε να απενεργοποιήσετε την «Απομνημόνευση token» στις Ρυθμίσεις → Λογαριασμός Discord, ώστε το διαπιστευτήριο να διατηρείται μόνο για την τρέχουσα εκτέλεση.\n\n' +
    'Αν πιστεύετε ότι το token σας διέρρευσε, καταργήστε αμέσως την εξουσιοδότηση στο Discord → Ρυθμίσεις → Συσκευές.',
  'help.faq.output-path.q': 'Τι σημαίνουν τα %C και %G στη διαδρομή εξόδου;',
  'help.faq.output-path.a':
    'Είναι μεταβλητές προτύπου διαδρομής, που αντικαθίστανται με πραγματικές τιμές κατά την εξαγωγή:\n\n' +
    '%C όνομα καναλιού     %c ID καναλιού       %T όνομα κατηγορίας  %t ID κατηγορίας\n' +
    '%G όνομα διακομιστή   %g ID διακομιστή     %P θέση κατηγορίας   %p θέση καναλιού\n' +
    '%a ημ/νία έναρξης     %b ημ/νία λήξης      %d σήμερα            %% χαρακτήρας %\n\n' +
    'Κατά την εξαγωγή πολλών καναλιών, η διαδρομή πρέπει να είναι φάκελος (χωρίς επέκταση — η εφαρμογή δημιουργεί το όνομα αρχείου) ή να περιέχει μεταβλητή ανά κανάλι όπως %C — αλλιώς όλα τα κανάλια γράφουν στο ίδιο αρχείο και αντικαθιστούν το ένα το άλλο.',
  'help.faq.format.q': 'Ποιες μορφές εξαγωγής υποστηρίζονται;',
  'help.faq.format.a':
    'Πέντε μορφές, ακριβώς όπως στο Logwright:\n\n' +
    'Κείμενο        απλό κείμενο, ιδανικό για γρήγορη ανάγνωση\n' +
    'HTML (Dark)    ιστοσελίδα με σκούρο θέμα και απόδοση Markdown\n' +
    'HTML (Light)   ιστοσελίδα με ανοιχτό θέμα\n' +
    'CSV            πίνακας, βολικός για Excel / Numbers\n' +
    'JSON           δομημένα δεδομένα, ιδανικά για περαιτέρω επεξεργασία\n\n' +
    'Το HTML που εξάγεται ανοίγει απευθείας στο πρόγραμμα περιήγησης, με τις εικόνες και τα emoji ενσωματωμένα ή ως συνδέσμους.',
  'help.faq.troubleshoot.q': 'Τι κάνω αν αποτύχει μια εξαγωγή;',
  'help.faq.troubleshoot.a':
    'Ελέγξτε τα εξής με τη σειρά:\n\n' +
    '1. Έχει λήξει το token; — αντιγράψτε ένα νέο\n' +
    '2. Έχει ο λογαριασμός δικαίωμα ανάγνωσης του καναλιού; — ένα bot πρέπει να προσκληθεί και να του δοθεί πρόσβαση\n' +
    '3. Είναι λογικό το χρονικό διάστημα; — η ώρα λήξης πρέπει να είναι μετά την ώρα έναρξης\n' +
    '4. Υπάρχει αρκετός χώρος στον δίσκο; — η λήψη πολυμέσων καταλαμβάνει πολύ χώρο\n\n' +
    'Αν εξακολουθεί να αποτυγχάνει, πατήστε «Αντιγραφή διαγνωστικών» στις Ρυθμίσεις → Για προχωρημένους και στείλτε μας το αποτέλεσμα.',
  // help.token
  'help.token.title': 'Βρείτε το token σας Discord',
  'help.token.desc':
    'Τα token χρήστη και bot αποκτώνται με εντελώς διαφορετικό τρόπο — επιλέξτε αυτό που χρειάζεστε. Δεν θέλετε να ασχοληθείτε καθόλου με token; Η επέκταση προγράμματος περιήγησης κάνει εξαγωγή χωρίς token.',
  'help.token.user.title': 'Token χρήστη',
  'help.token.user.step1': 'Ανοίξτε τη διαδικτυακή εφαρμογή του Discord στο πρόγραμμα περιήγησης και συνδεθείτε',
  'help.token.user.step2': 'Πατήστε F12 → καρτέλα Network → φορτώστε ξανά τη σελίδα',
  'help.token.user.step3':
    'Αντιγράψτε την κεφαλίδα authorization από οποιοδήποτε αίτημα /api/v9/ και επικολλήστε την στο παράθυρο λογαριασμού',
  'help.token.bot.title': 'Token bot',
  'help.token.bot.step1': 'Δημιουργήστε μια εφαρμογή στην Πύλη προγραμματιστών του Discord',
  'help.token.bot.step2': 'Bot → Reset Token → αντιγράψτε το (εμφανίζεται μόνο μία φορά)',
  'help.token.bot.step3': 'Προσκαλέστε το bot στον διακομιστή σας και επικολλήστε το token στο παράθυρο λογαριασμού',
  'help.token.btn': 'Εξαγωγή χωρίς token (επέκταση προγράμματος περιήγησης)',
  'help.token.note':
    'Η επέκταση προγράμματος περιήγησης δεν χρειάζεται token: διαβάζει την καρτέλα του Discord όπου είστε ήδη συνδεδεμένοι και εξάγει τα πάντα τοπικά.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Ξεκινώντας',
  'help.start.desc': 'Τρία βήματα ως την πρώτη σας εξαγωγή.',
  'help.start.step1': 'Συνδέστε τον λογαριασμό σας',
  'help.start.step1d': 'Κάντε κλικ στο εικονίδιο λογαριασμού επάνω δεξιά και επικολλήστε το token σας Discord',
  'help.start.step2': 'Επιλέξτε κανάλια',
  'help.start.step2d':
    'Κάντε κλικ στην κάρτα καναλιού στην Αρχική, επιλέξτε διακομιστή και σημειώστε τα κανάλια· για το χρονικό διάστημα υπάρχουν έτοιμες επιλογές',
  'help.start.step3': 'Εξαγωγή',
  'help.start.step3d':
    'Επιβεβαιώστε τη θέση εξόδου και τη μορφή και πατήστε Εξαγωγή. Μπορείτε να εμφανίσετε το αρχείο αμέσως μετά.',
  'help.start.link1': 'Πώς συνδέομαι;',
  'help.start.link2': 'Μεταβλητές διαδρομής',
  'help.start.link3': 'Σύγκριση μορφών',
  // help.more
  'help.more.title': 'Χρειάζεστε περισσότερη βοήθεια;',
  'help.more.desc': 'Βρήκατε σφάλμα ή θέλετε μια λειτουργία; Ενημερώστε μας.',
  'help.more.settings': 'Άνοιγμα ρυθμίσεων για αντιμετώπιση προβλημάτων',
  'help.more.site': 'Επισκεφθείτε τον ιστότοπο του Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — Επαγγελματικά εργαλεία για το Discord. 👉 Περισσότερα εργαλεία',
  // app
  'app.autoConnect.failed': 'Η αυτόματη σύνδεση απέτυχε: {error}',
  // settings.diag
  'settings.diag.failed': 'Ο έλεγχος απέτυχε',
  'settings.diag.tokenUnset': '(δεν έχει οριστεί)',
  'settings.diag.rangeUnlimited': 'χωρίς όριο',
  // update
  'update.available': 'Η έκδοση {version} είναι διαθέσιμη',
  'update.install': 'Ενημέρωση',
  'update.downloading': 'Λήψη ενημέρωσης…',
  'update.none': 'Έχετε την τελευταία έκδοση',
  'update.checking': 'Έλεγχος για ενημερώσεις…',
  'update.failed': 'Η ενημέρωση απέτυχε',
  'update.checkFailed': 'Δεν ήταν δυνατός ο έλεγχος για ενημερώσεις: {reason}',
  'update.installedRestartLater': 'Η ενημέρωση εγκαταστάθηκε — επανεκκινήστε την εφαρμογή όταν ολοκληρωθεί η εξαγωγή',
  'update.packageManager': 'Εγκαταστάθηκε από τη διαχείριση πακέτων του συστήματος — ενημερώστε το Quillbox μέσω αυτής',
  // engine
  'account.emptyToken': 'Εισαγάγετε ένα token.',
  'listing.serverUnreachable': 'Δεν είναι δυνατή η ανάγνωση του διακομιστή {id}: {message}',
  'listing.directMessagesUnreachable': 'Δεν είναι δυνατή η ανάγνωση των άμεσων μηνυμάτων: {message}',
  'status.invalidToken': 'Το token δεν είναι έγκυρο ή έχει λήξει.',
  'status.noAccess': 'Δεν υπάρχει πρόσβαση σε αυτόν τον πόρο.',
  'status.notFound': 'Δεν βρέθηκε.',
  'status.rateLimited': 'Πάρα πολλά αιτήματα: επιβλήθηκε όριο ρυθμού.',
  'status.serviceError': 'Σφάλμα υπηρεσίας Discord ({status}).',
  'status.requestFailedWithDetail': 'Το αίτημα απέτυχε: {detail}',
  'status.requestFailed': 'Το αίτημα απέτυχε ({status}).',
  'discovery.channelUnreachable': 'Δεν είναι δυνατή η ανάγνωση του καναλιού {id}: {message}',
  'discovery.categoryOutsideServer': 'Η κατηγορία {id} δεν ανήκει σε διακομιστή και δεν μπορεί να αναπτυχθεί',
  'discovery.categoryWithoutChannels': 'Η κατηγορία {name} δεν έχει κανάλι που να μπορεί να εξαχθεί',
  'discovery.forumNotExportable':
    'Το φόρουμ {name} δεν μπορεί να εξαχθεί το ίδιο (ενεργοποιήστε τη συμπερίληψη νημάτων για να εξαγάγετε τις αναρτήσεις του)',
  'discovery.notAnId': '«{text}»: δεν είναι ID καναλιού και παραλείφθηκε',
  'run.nothingToExport': 'Δεν υπάρχει κανάλι προς εξαγωγή.',
  'run.channelWithoutMessages': '{channel}: κανένα μήνυμα',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Εξαγωγή {channel}',
  'run.retrying': 'η σύνδεση χάθηκε, νέα προσπάθεια {attempt}/{max}',
  'run.retryingServerError': 'σφάλμα υπηρεσίας, νέα προσπάθεια {attempt}/{max}',
  'run.rateLimited': 'όριο ρυθμού, αναμονή {seconds} δευτ.',
  'run.engineReturnedNothing': 'Η εξαγωγή απέτυχε: η μηχανή δεν επέστρεψε τίποτα',
  'run.outputPathMissing': 'Ορίστε πρώτα μια διαδρομή εξόδου.',
  'run.outputPathOverwrites':
    'Όταν εξάγονται πολλά κανάλια, η διαδρομή εξόδου πρέπει να είναι φάκελος ή να περιέχει μεταβλητή καναλιού όπως %C· αλλιώς τα κανάλια αντικαθιστούν το ένα το άλλο.',
  'run.mediaDownloadsFailed': {
    one: '{count} αρχείο πολυμέσων δεν ήταν δυνατό να ληφθεί· ο σύνδεσμός του παραπέμπει στο διαδίκτυο: {files}',
    other: '{count} αρχεία πολυμέσων δεν ήταν δυνατό να ληφθούν· οι σύνδεσμοί τους παραπέμπουν στο διαδίκτυο: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: '{count} αρχείο πολυμέσων δεν ήταν δυνατό να ληφθεί· ο σύνδεσμός του παραπέμπει στο διαδίκτυο: {files} και {more} ακόμη',
    other:
      '{count} αρχεία πολυμέσων δεν ήταν δυνατό να ληφθούν· οι σύνδεσμοί τους παραπέμπουν στο διαδίκτυο: {files} και {more} ακόμη',
  },
  'run.lookupsFailed': {
    one: '{channel}: {count} αναζήτηση απέτυχε· ενδέχεται να λείπουν ονόματα μελών, χρώματα ρόλων, χρήστες αντιδράσεων ή προσκλήσεις',
    other:
      '{channel}: {count} αναζητήσεις απέτυχαν· ενδέχεται να λείπουν ονόματα μελών, χρώματα ρόλων, χρήστες αντιδράσεων ή προσκλήσεις',
  },
  'run.recordsSkipped': {
    one: '{channel}: παραλείφθηκε {count} εγγραφή που δεν είναι μήνυμα (ή δεν έχει id)',
    other: '{channel}: παραλείφθηκαν {count} εγγραφές που δεν είναι μηνύματα (ή δεν έχουν id)',
  },
  'run.outputPathShared':
    '{channel}: άλλο κανάλι αυτής της εξαγωγής αντιστοιχεί στο ίδιο αρχείο· αυτό γράφεται στο {path}',
  'run.outputRenamed':
    '{channel}: υπάρχει ήδη αρχείο με αυτό το όνομα και διατηρείται· αυτή η εξαγωγή γράφεται στο {path}',
  'run.upToDate': '{channel}: ενημερωμένο, τίποτα καινούργιο',
  'run.archiveMismatch':
    'η αρχειοθήκη σε αυτόν τον φάκελο γράφτηκε με {option} {archived}, αυτή η εξαγωγή ζητά {asked}· χρησιμοποιήστε τις ίδιες επιλογές ή κάντε εξαγωγή σε άλλο φάκελο για να ξεκινήσετε νέα αρχειοθήκη',
  'run.archiveBusy': 'Μια άλλη εξαγωγή ενημερώνει την αρχειοθήκη στο {path}· δοκιμάστε ξανά μόλις ολοκληρωθεί',
  'run.archiveUnreadable': 'Δεν είναι δυνατή η ανάγνωση της καταγραφής αρχειοθήκης {path}: {message}',
  'run.archiveNeedsFolder': 'Η ενημέρωση αρχειοθήκης απαιτεί φάκελο ή πρότυπο ως διαδρομή εξόδου',
  'run.archiveForwardOnly':
    'Μια αρχειοθήκη ενημερώνεται ξεκινώντας από το παλαιότερο μήνυμα: απενεργοποιήστε την αντίστροφη σειρά',
  'job.timeError': 'Σφάλμα στον χρόνο εξαγωγής.',
  'job.endBeforeStart': 'Η ώρα λήξης πρέπει να είναι μετά την ώρα έναρξης.',
  'job.tokenRefused': 'Το token ελέγχου ταυτότητας δεν είναι έγκυρο.',
  'job.channelAccessMissing': 'Δεν υπάρχει πρόσβαση σε αυτό το κανάλι.',
  'job.channelNotFound': 'Δεν βρέθηκε κανάλι με το συγκεκριμένο ID.',
  'job.channelInfoFailed': 'Αποτυχία λήψης πληροφοριών καναλιού',
  'job.apiError': 'Σφάλμα API του Discord: {status}',
  'job.pagingStalled': 'Οι σελίδες μηνυμάτων δεν προχωρούν: η υπηρεσία επανέλαβε μια σελίδα ή γύρισε πίσω.',
  'job.exportFailed': 'Η εξαγωγή απέτυχε',
  'job.exportFailedWithReason': 'Η εξαγωγή απέτυχε: {reason}',
  'job.exportCancelled': 'Η εξαγωγή ακυρώθηκε.',
  'job.filterInvalid': 'Μη έγκυρη έκφραση φίλτρου: {message}',
  'filter.unparsable': 'Η έκφραση φίλτρου δεν μπορεί να διαβαστεί από αυτό το σημείο και μετά: {message}',
  'file.createFolderFailed': 'Δεν είναι δυνατή η δημιουργία του φακέλου ({path}): {message}',
  'file.writeFailed': 'Δεν είναι δυνατή η εγγραφή του αρχείου ({path}): {message}',
  'file.downloadFailedStatus': 'Η λήψη απέτυχε: HTTP {status}',
  'request.refusedHost': 'Το αίτημα απορρίφθηκε, ο κεντρικός υπολογιστής δεν επιτρέπεται: {url}',
  'request.badMethod': 'Μη έγκυρη μέθοδος HTTP',
  'request.sendFailed': 'Το αίτημα δικτύου απέτυχε: {message}',
  'request.bodyReadFailed': 'Η ανάγνωση της απόκρισης απέτυχε: {message}',
  'request.bodyUndecodable': 'Δεν είναι δυνατή η αποκωδικοποίηση του σώματος του αιτήματος: {message}',
  'request.clientFailed': 'Δεν είναι δυνατή η ρύθμιση του προγράμματος-πελάτη HTTP: {message}',
  'request.proxyUnreachable': 'Δεν είναι δυνατή η σύνδεση με τον διακομιστή μεσολάβησης {proxy}: {message}',
  'request.proxyRefused': 'Ο διακομιστής μεσολάβησης {proxy} απέρριψε το αίτημα: {message}',
  'request.proxyCredentials': 'Ο διακομιστής μεσολάβησης {proxy} ζητά άλλα διαπιστευτήρια: {message}',
  'diag.reachable': 'προσβάσιμο (HTTP {status})',
  'diag.timedOut': 'λήξη χρονικού ορίου (δίκτυο μη προσβάσιμο)',
  'diag.refused': 'η σύνδεση απορρίφθηκε (δίκτυο μη προσβάσιμο)',
  'file.writeRefusedNul': 'Δεν είναι δυνατή η εγγραφή του αρχείου: η διαδρομή περιέχει χαρακτήρα NUL',
  'file.pathRefusedNul': 'Μη έγκυρη διαδρομή: περιέχει χαρακτήρα NUL',
  'file.listRefusedNul': 'Δεν είναι δυνατή η ανάγνωση του φακέλου: η διαδρομή περιέχει χαρακτήρα NUL',
  'file.pathNotAbsolute': 'Δεν είναι απόλυτη διαδρομή: {path}',
  'file.listFailed': 'Δεν είναι δυνατή η ανάγνωση του φακέλου ({path}): {message}',
  'file.downloadFailed': 'Η λήψη απέτυχε ({url}): {message}',
  'file.downloadReadFailed': 'Δεν είναι δυνατή η ανάγνωση της λήψης ({url}): {message}',
  'file.downloadFailedHttp': 'Η λήψη απέτυχε ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Δεν είναι δυνατό το άνοιγμα του φακέλου: {message}',
  'file.pickerTitle': 'Επιλέξτε πού θα αποθηκευτεί',
  'file.pickerFailed': 'Δεν είναι δυνατό το άνοιγμα του επιλογέα αρχείων: {message}',
  'settingsFile.readFailed': 'Δεν είναι δυνατή η ανάγνωση των ρυθμίσεων: {message}',
  'settingsFile.parseFailed': 'Δεν είναι δυνατή η ανάλυση των ρυθμίσεων: {message}',
  'settingsFile.writeFailed': 'Δεν είναι δυνατή η εγγραφή των ρυθμίσεων: {message}',
  'settingsFile.createFolderFailed': 'Δεν είναι δυνατή η δημιουργία του φακέλου ρυθμίσεων: {message}',
  'command.notFound': 'η εντολή {name} δεν βρέθηκε',
  'command.argsNotMap': 'μη έγκυρα ορίσματα για την εντολή `{name}`: μη έγκυρος τύπος: {kind}, αναμενόταν αντικείμενο',
  'command.argMissing':
    'μη έγκυρο όρισμα `{key}` για την εντολή `{name}`: από την εντολή {name} λείπει το απαιτούμενο κλειδί {key}',
  'command.argWrongType':
    'μη έγκυρο όρισμα `{key}` για την εντολή `{name}`: μη έγκυρος τύπος: {kind}, αναμενόταν {expected}',
  'command.argInvalid': 'μη έγκυρο όρισμα `{key}` για την εντολή `{name}`: {problem}',
  'command.failed': 'η εντολή {name} απέτυχε',
  'command.invalidCall': 'μη έγκυρη κλήση: {message}',
  'command.callNotText': 'μη έγκυρη κλήση: το μήνυμα πρέπει να είναι το κείμενο JSON μιας κλήσης',
  'command.noName': 'μη έγκυρη κλήση: δεν υπάρχει όνομα εντολής',
  'window.closing': 'το παράθυρο κλείνει',
  'window.noPanel': 'δεν υπάρχει παράθυρο για την εμφάνιση του πλαισίου',
  'serve.cannotListen': 'δεν είναι δυνατή η ακρόαση στο 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'δεν υπάρχει εξαγωγή {id} αυτής της σελίδας',
  'engine.noAccount': 'δεν υπάρχει συνδεδεμένος λογαριασμός σε αυτή τη σελίδα',
  'engine.unknownTokenType': 'άγνωστος τύπος token «{type}»',
  'engine.invalidRequest': 'μη έγκυρο αίτημα εξαγωγής: {reason}',
  'updater.checkFailed': 'ο έλεγχος για ενημερώσεις απέτυχε: {message}',
  'updater.failed': 'η ενημέρωση απέτυχε: {message}',
  'updater.notFound': 'δεν βρέθηκε η ενημέρωση {version}',
  'updater.relaunchFailed': 'η επανεκκίνηση απέτυχε',
  'updater.notWebAddress': 'δεν είναι διεύθυνση ιστού: {url}',
  description: '{description}',
};

export default el;
