// French.
import type { Messages } from './en';

const fr: Messages = {
  // common
  'common.cancel': 'Annuler',
  'common.close': 'Fermer',
  'common.browse': 'Parcourir…',
  'common.edit': 'Modifier →',
  'common.browseFailed': 'Impossible d’ouvrir le sélecteur de fichiers',
  'common.exportFailed': 'Échec de l’export',
  'common.pickOutputFile': 'Choisir le fichier de sortie',
  'common.pickAssetsDir': 'Choisir le dossier des médias',
  'common.quoted': '« {text} »',
  'common.pickOutputFolder': 'Choisir le dossier de sortie',
  'common.browseFailedWhy':
    "Impossible d'ouvrir le sélecteur de fichiers : {reason}. Saisissez plutôt le chemin dans le champ.",
  // nav
  'nav.home': 'Accueil',
  'nav.help': 'Aide',
  'nav.settings': 'Paramètres',
  'nav.main': 'Navigation principale',
  // header
  'header.account': 'Compte : {value}',
  'header.account.title': 'Gérer le compte',
  'header.account.connected': 'Non connecté',
  'header.account.name': 'compte',
  'header.help': 'Aide',
  // home.empty
  'home.empty.title': 'Non connecté à Discord',
  'home.empty.action': 'Connecter un compte',
  'home.empty.desc':
    'Cliquez sur le badge du compte en haut à droite, collez votre token pour vous connecter et commencez à exporter.',
  // home.channel
  'home.channel.none': 'Aucun salon sélectionné',
  'home.channel.manual': {
    one: '{count} salon indiqué manuellement',
    many: '{count} de salons indiqués manuellement',
    other: '{count} salons indiqués manuellement',
  },
  'home.channel.manualIds': {
    one: '{count} ID de salon indiqué manuellement',
    many: '{count} d’ID de salon indiqués manuellement',
    other: '{count} ID de salon indiqués manuellement',
  },
  'home.channel.pick': 'Cliquez pour choisir les salons à exporter',
  'home.channel.extra': ' + {count} à la main',
  'home.channel.multi': {
    one: '{count} salon sélectionné{extra} · export en parallèle',
    many: '{count} de salons sélectionnés{extra} · export en parallèle',
    other: '{count} salons sélectionnés{extra} · export en parallèle',
  },
  // home.range
  'home.range.label': '⏱ Période',
  'home.range.presets': 'Périodes prédéfinies',
  'home.range.1d': 'Dernières 24 heures',
  'home.range.7d': '7 derniers jours',
  'home.range.30d': '30 derniers jours',
  'home.range.month': 'Ce mois-ci',
  'home.range.year': 'Cette année',
  'home.range.all': "Tout l'historique",
  'home.range.custom': 'Personnalisée',
  'home.range.start': 'Du',
  'home.range.end': 'Au',
  'home.range.startDate': 'Date de début',
  'home.range.startTime': 'Heure de début',
  'home.range.endDate': 'Date de fin',
  'home.range.endTime': 'Heure de fin',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Emplacement de sortie',
  'home.output.vars': 'Variables de modèle',
  'home.output.vars.title': 'Afficher les variables du modèle de chemin',
  'home.output.path': 'Chemin de sortie',
  'home.output.remember': 'Mémoriser',
  'home.output.modeDir': 'Mode dossier : chaque salon est enregistré dans son propre fichier, nommé automatiquement.',
  'home.output.modeFile': 'Mode fichier : le chemin est utilisé tel quel ; %C / %G sont remplacés pour chaque salon.',
  'home.output.update': 'Mettre à jour l’archive de ce dossier',
  'home.output.updateHint':
    'Exporte uniquement les messages postérieurs au dernier déjà présent dans ce dossier, dans de nouveaux fichiers à côté des précédents. Les messages modifiés ou supprimés depuis leur archivage restent tels qu’ils ont été archivés.',
  'home.output.vars.hint': 'Cliquez sur une variable pour l’insérer au curseur',
  'home.output.vars.collapse': 'Réduire',
  'home.output.vars.ruleTitle': 'Règle',
  'home.output.vars.rule':
    'Pour exporter plusieurs salons, le chemin peut être un <strong>dossier</strong> (sans extension : l’application génère le nom du fichier) ou contenir des variables comme <strong>%C</strong> (un fichier par salon). Avec un nom de fichier fixe sans variable, les salons s’écrasent les uns les autres.',
  'home.output.var.channelName': 'Nom du salon',
  'home.output.var.channelId': 'ID du salon',
  'home.output.var.categoryName': 'Nom de la catégorie',
  'home.output.var.categoryId': 'ID de la catégorie',
  'home.output.var.guildName': 'Nom du serveur',
  'home.output.var.guildId': 'ID du serveur',
  'home.output.var.categoryPos': 'Position de la catégorie',
  'home.output.var.channelPos': 'Position du salon',
  'home.output.var.date': 'Date',
  'home.output.var.startDate': 'Date de début',
  'home.output.var.endDate': 'Date de fin',
  'home.output.var.literal': '% littéral',
  // home.format
  'home.format.label': '📄 Format',
  'home.format.group': 'Format d’export',
  // home.export
  'home.export.button': 'Exporter',
  'home.export.running': 'Export en cours…',
  'home.export.needAccount': 'Connectez d’abord votre compte Discord',
  'home.export.needChannel': 'Choisissez d’abord les salons à exporter',
  'home.export.done': {
    one: '✓ Export terminé · {count} message écrit',
    many: '✓ Export terminé · {count} de messages écrits',
    other: '✓ Export terminé · {count} messages écrits',
  },
  'home.export.cancelledDone': {
    one: '⏹ Export annulé · {count} message écrit',
    many: '⏹ Export annulé · {count} de messages écrits',
    other: '⏹ Export annulé · {count} messages écrits',
  },
  'home.export.channelAdded': {
    one: '{channel} : {count} nouveau message ajouté',
    many: '{channel} : {count} de nouveaux messages ajoutés',
    other: '{channel} : {count} nouveaux messages ajoutés',
  },
  'home.export.channelUpToDate': '{channel} : à jour',
  'home.export.locate': 'Afficher',
  'home.export.openFolder': 'Ouvrir le dossier',
  'home.export.failed': {
    one: 'Échec de l’export de {count} salon',
    many: 'Échec de l’export de {count} de salons',
    other: 'Échec de l’export de {count} salons',
  },
  'home.export.warnings': {
    one: '{count} avertissement',
    many: '{count} d’avertissements',
    other: '{count} avertissements',
  },
  'home.export.problemSeparator': ' : ',
  'home.export.progress': 'Export en cours',
  'home.export.cancel': 'Annuler l’export',
  'home.export.cancelling': 'Annulation…',
  'home.export.wait.rateLimit': 'en attente de la limite de débit du service · {seconds} s',
  'home.export.wait.serverError': 'erreur du service, nouvel essai {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'connexion perdue, nouvel essai {attempt}/{max} · {seconds} s',
  'home.export.running.channels': "Salons en cours d'export",
  'home.export.notWritten': 'Non écrits : {channels}',
  // home.toast
  'home.toast.connectFirst': 'Connectez d’abord votre compte Discord',
  'home.toast.badRange': 'Format de période non valide',
  'home.toast.cannotOpenFolder': 'Impossible d’ouvrir le dossier',
  'home.toast.cannotLocate': 'Impossible d’afficher le fichier',
  'home.toast.cannotLocateWhy':
    "Impossible d'afficher le fichier : {reason}. Ouvrez-le vous-même à partir du chemin affiché.",
  'home.toast.cannotOpenFolderWhy':
    "Impossible d'ouvrir le dossier : {reason}. Ouvrez-le vous-même à partir du chemin affiché.",
  'home.toast.pathFixed': 'Nom de fichier fixe sans variable : les salons vont s’écraser les uns les autres',
  'home.toast.range.startDate': 'La date de début doit être au format YYYY/MM/DD',
  'home.toast.range.endDate': 'La date de fin doit être au format YYYY/MM/DD',
  'home.toast.range.startTime': 'L’heure de début doit être au format HH:mm:ss',
  'home.toast.range.endTime': 'L’heure de fin doit être au format HH:mm:ss',
  'home.toast.range.missingEnd': 'Veuillez indiquer l’heure de fin',
  'home.toast.range.startAfterEnd': 'L’heure de début ne peut pas être postérieure à l’heure de fin',
  'home.toast.channelsFailed': {
    one: 'Échec de l’export de {count} salon',
    many: 'Échec de l’export de {count} de salons',
    other: 'Échec de l’export de {count} salons',
  },
  'home.toast.done': {
    one: 'Export terminé : {count} fichier',
    many: 'Export terminé : {count} de fichiers',
    other: 'Export terminé : {count} fichiers',
  },
  'home.toast.cancelled': 'Export annulé : les fichiers des salons terminés sont conservés',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Découper tous les {count} message',
    many: 'Découper tous les {count} de messages',
    other: 'Découper tous les {count} messages',
  },
  'home.adv.partitionSize': 'Découper par {value}',
  'home.adv.filter': 'Règles de filtre',
  'home.adv.reverse': 'Ordre inversé',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Télécharger les médias',
  'home.adv.reuse': 'Réutiliser les médias',
  'home.adv.locale': 'Paramètres régionaux {value}',
  'home.adv.utc': 'Normalisation UTC',
  'home.adv.thread': 'Fils {value}',
  'home.adv.assetsDir': 'Dossier des médias personnalisé',
  'home.adv.none': 'Aucun',
  // account
  'account.title': 'Compte Discord',
  'account.tab.user': 'Token utilisateur',
  'account.tab.bot': 'Token de bot',
  'account.token.placeholder': 'Coller le token',
  'account.token.hint.user':
    'Un token utilisateur peut lire tous les serveurs que vous avez rejoints (sous réserve des conditions d’utilisation de Discord).',
  'account.token.hint.bot':
    'Un token de bot ne peut lire que les serveurs pour lesquels il a été autorisé par l’administrateur du serveur.',
  'account.token.help.title': 'Vous ne savez pas comment obtenir un token ?',
  'account.token.user.steps':
    '<b>Token utilisateur</b>\n' +
    '1. Ouvrez l’<a href="https://discord.com/app">application web Discord</a> dans votre navigateur et connectez-vous\n' +
    '2. Appuyez sur <b>F12</b>, passez à l’onglet <b>Network</b> (Réseau) et rechargez la page\n' +
    '3. Cliquez sur n’importe quelle requête vers <code>/api/v9/…</code>, ouvrez <b>Request Headers</b> (en-têtes de requête) et copiez la valeur de <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token de bot</b>\n' +
    '1. Ouvrez le <a href="https://discord.com/developers/applications">portail des développeurs Discord</a> et créez ou choisissez une application\n' +
    '2. Allez dans <b>Bot</b> → <b>Reset Token</b> et copiez le token (il n’est affiché qu’une seule fois)\n' +
    '3. Activez <b>Message Content Intent</b>, puis invitez le bot avec l’<b>OAuth2 URL Generator</b> (scope <code>bot</code> ; permissions View Channels et Read Message History)',
  'account.token.help.desc':
    'L’extension de navigateur Quillbox n’a besoin d’aucun token : elle exporte directement depuis l’onglet Discord où vous êtes connecté, entièrement sur votre ordinateur.',
  'account.token.help.btn': 'Exporter sans token (extension de navigateur)',
  'account.error.empty': 'Veuillez saisir un token',
  'account.error.invalid': 'Token non valide',
  'account.ok.connected': 'Connecté : {name}',
  'account.ok.disconnected': 'Déconnecté',
  'account.connected.current': 'Compte actuel :',
  'account.connected.loaded': '{guilds} · {channels} chargés',
  'account.connected.serverCount': {
    one: '{count} serveur',
    many: '{count} de serveurs',
    other: '{count} serveurs',
  },
  'account.connected.channelCount': {
    one: '{count} salon',
    many: '{count} de salons',
    other: '{count} salons',
  },
  'account.connected.disconnect': 'Se déconnecter',
  'account.connect': 'Se connecter',
  'account.connecting': 'Connexion…',
  'account.close': 'Fermer',
  // drawer
  'drawer.aria': 'Choisir les salons à exporter',
  'snackbar.region': 'Notifications',
  'drawer.step1.title': 'Choisir un serveur',
  'drawer.step1.selected': {
    one: '{count} salon sélectionné',
    many: '{count} de salons sélectionnés',
    other: '{count} salons sélectionnés',
  },
  'drawer.step1.search': 'Rechercher des serveurs…',
  'drawer.step1.noMatch': 'Aucun serveur correspondant',
  'drawer.step1.empty': 'Aucun serveur disponible',
  'drawer.step1.channelCount': {
    one: '{count} salon',
    many: '{count} de salons',
    other: '{count} salons',
  },
  'drawer.step1.tip': 'Choisissez d’abord un serveur, puis ses salons.',
  'drawer.step1.done': 'Terminé ({count})',
  'drawer.step2.back': 'Retour à la liste des serveurs',
  'drawer.step2.title': 'Salons',
  'drawer.step2.selected': {
    one: '{count} sélectionné',
    many: '{count} sélectionnés',
    other: '{count} sélectionnés',
  },
  'drawer.step2.search': 'Rechercher des salons…',
  'drawer.step2.noMatch': 'Aucun salon correspondant',
  'drawer.step2.empty': 'Aucun salon à afficher sur ce serveur',
  'drawer.step2.forum': '(forum, non exportable)',
  'drawer.step2.tip': {
    one: '{name} · {count} sélectionné sur ce serveur',
    many: '{name} · {count} sélectionnés sur ce serveur',
    other: '{name} · {count} sélectionnés sur ce serveur',
  },
  'drawer.step2.total': {
    one: '{count} salon sélectionné au total',
    many: '{count} de salons sélectionnés au total',
    other: '{count} salons sélectionnés au total',
  },
  'drawer.selectAll': 'Tout sélectionner',
  'drawer.deselectAll': 'Tout désélectionner',
  'drawer.selectAllOf': 'Tout sélectionner dans {name}',
  'drawer.dm': 'Messages privés',
  // date
  'date.picker': 'Choisir une date',
  'date.prevMonth': 'Mois précédent',
  'date.nextMonth': 'Mois suivant',
  'date.hint': 'Choisissez une date',
  'date.hintRange': 'Choisissez une autre date comme fin',
  'date.hintTime': 'Choisissez une date et une heure',
  'date.today': 'Aujourd’hui',
  'date.now': 'Maintenant',
  'date.hour': 'h',
  'date.minute': 'min',
  'date.second': 's',
  'date.aria': 'Sélecteur de date',
  'date.timePicker': 'Choisir l’heure à modifier',
  'date.label.time': 'Heure',
  'date.label.hour': 'Heure',
  'date.label.minute': 'Minute',
  'date.label.second': 'Seconde',
  'date.label.start': 'Début',
  'date.label.end': 'Fin',
  'date.label.startTime': 'Heure de début',
  'date.label.endTime': 'Heure de fin',
  'date.week.0': 'lun.',
  'date.week.1': 'mar.',
  'date.week.2': 'mer.',
  'date.week.3': 'jeu.',
  'date.week.4': 'ven.',
  'date.week.5': 'sam.',
  'date.week.6': 'dim.',
  // settings.account
  'settings.account.title': 'Compte Discord',
  'settings.account.desc':
    'Le token sert à lire les salons et les messages. Vous choisissez s’il est enregistré sur cet ordinateur.',
  'settings.account.status': 'État de la connexion',
  'settings.account.connected': '● Connecté · {name}',
  'settings.account.disconnected': '○ Non connecté',
  'settings.account.tokenType': 'Type de token',
  'settings.account.tokenType.hint.user': 'Peut lire tous les serveurs que vous avez rejoints',
  'settings.account.tokenType.hint.bot': 'Ne peut lire que les serveurs autorisés',
  'settings.account.remember': 'Mémoriser le token',
  'settings.account.remember.hint': 'Désactivé, il n’est conservé que pour cette session',
  'settings.account.actions': 'Actions',
  'settings.account.change': 'Changer de compte',
  'settings.account.clear': 'Effacer les identifiants',
  'settings.account.cleared': 'Identifiants locaux effacés',
  // settings.export
  'settings.export.title': 'Paramètres d’export',
  'settings.export.desc':
    'Ils correspondent aux options de ligne de commande de Logwright. L’accueil permet de changer rapidement de salon, de période et de format ; le reste se règle ici.',
  // settings.scope
  'settings.scope.title': 'Portée',
  'settings.scope.desc': 'Choisissez les salons et les fils à exporter',
  'settings.scope.label': 'Portée de l’export',
  'settings.scope.hint':
    'Cliquez sur la carte des salons dans l’accueil, choisissez un serveur, puis ses salons. Leur nombre s’affiche ici.',
  'settings.scope.selected': 'Salons sélectionnés',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Choisir →',
  'settings.scope.manual': 'ID manuels',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Laissez vide pour utiliser les salons cochés ci-dessus. Un <b>ID de catégorie</b> inclut tous les salons de cette catégorie ; séparez plusieurs ID par des virgules.',
  'settings.scope.manual.notIds': {
    one: '{text} n’est pas un ID de salon',
    many: '{text} ne sont pas des ID de salon',
    other: '{text} ne sont pas des ID de salon',
  },
  // settings.output
  'settings.output.title': 'Sortie',
  'settings.output.desc': 'Chemin de sortie · découpage · format',
  'settings.output.path': 'Chemin de sortie par défaut',
  'settings.output.path.hint':
    'Chemin du fichier ou du dossier de sortie. Pour un dossier, les noms de fichiers sont générés automatiquement. Variables de modèle :',
  'settings.output.partition': 'Découpage',
  'settings.output.partition.none': 'Aucun',
  'settings.output.partition.count': 'Par nombre de messages',
  'settings.output.partition.size': 'Par taille de fichier',
  'settings.output.partition.hint':
    'Pour la taille, utilisez des unités comme 10mb / 500kb ; pour le nombre, un simple nombre.',
  'settings.output.format': 'Format par défaut',
  'settings.output.format.hint':
    'Changer le format dans l’accueil remplace ce format par défaut ; il est rétabli au prochain lancement.',
  // settings.filter
  'settings.filter.title': 'Filtre',
  'settings.filter.desc': 'Filtrage et ordre des messages',
  'settings.filter.label': 'Filtre de messages',
  'settings.filter.placeholder': 'Vide = aucun filtrage',
  'settings.filter.hint':
    'Utilise la syntaxe du filtre de messages de Logwright : <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> et <code>has:</code>, où <code>has:</code> accepte link, embed, file, video, image, sound, pin ou invite.',
  'settings.filter.cheat': 'Aide-mémoire',
  'settings.filter.cheat1': 'Seulement les images d’une personne',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Exclure les bots',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Avec pièce jointe ou lien',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Regroupement',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Expression exacte',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Ordre inversé',
  'settings.filter.reverse.hint': 'Les plus récents en premier',
  'settings.filter.markdown': 'Mettre en forme en Markdown',
  // settings.media
  'settings.media.title': 'Médias',
  'settings.media.desc': 'Téléchargement et réutilisation des pièces jointes',
  'settings.media.download': 'Télécharger les médias',
  'settings.media.download.hint': 'Les images et pièces jointes des discussions sont téléchargées en local',
  'settings.media.reuse': 'Réutiliser les médias',
  'settings.media.dir': 'Dossier des médias',
  'settings.media.dir.placeholder': 'Vide = déduit du chemin de sortie',
  'settings.media.reuse.hint.on': 'Les fichiers déjà téléchargés ne sont pas redemandés',
  'settings.media.reuse.hint.off': 'Activez d’abord « Télécharger les médias »',
  'settings.media.reuse.needDownload': 'Activez d’abord « Télécharger les médias »',
  // settings.ui
  'settings.ui.title': 'Interface et apparence',
  'settings.ui.desc': 'Réglages d’affichage uniquement ; ils n’affectent pas le contenu exporté.',
  'settings.ui.theme': 'Thème',
  'settings.ui.theme.light': 'Clair',
  'settings.ui.theme.dark': 'Sombre',
  'settings.ui.theme.system': 'Suivre le système',
  'settings.ui.language': 'Langue de l’interface',
  'settings.ui.language.system': 'Suivre le système',
  'settings.ui.language.hint':
    'Suit la langue du système à chaque changement ; l’anglais est utilisé si elle ne peut pas être déterminée.',
  // settings.content
  'settings.content.title': 'Contenu et fuseau horaire',
  'settings.content.desc':
    'Détermine l’affichage des heures et du contenu dans les fichiers exportés, indépendamment de la langue de l’interface.',
  'settings.content.locale': 'Paramètres régionaux',
  'settings.content.locale.system': 'Suivre le système',
  'settings.content.locale.hint': 'Détermine le format des dates et des nombres dans les fichiers exportés',
  'settings.content.utc': 'Normalisation UTC',
  'settings.content.utc.hint': 'Convertir toutes les heures en UTC',
  'settings.content.thread': 'Inclusion des fils',
  'settings.content.thread.none': 'Aucun',
  'settings.content.thread.active': 'Actifs seulement',
  'settings.content.thread.all': 'Tous',
  'settings.content.thread.hint':
    'Les fils nécessitent des requêtes API supplémentaires et sont plus lents ; les fils des salons forum sont récupérés séparément',
  // settings.network
  'settings.network.title': 'Réseau et simultanéité',
  'settings.network.desc':
    'Règle la cadence des requêtes et le parallélisme : une valeur trop élevée peut déclencher les limites de débit de Discord.',
  'settings.network.rate': 'Stratégie de limitation de débit',
  'settings.network.rate.optimal': 'Standard',
  'settings.network.rate.optimal.hint':
    'Respecte chaque en-tête de limite de débit renvoyé par Discord (le plus sûr, par défaut)',
  'settings.network.rate.burst': 'Souple',
  'settings.network.rate.burst.hint':
    'Ne respecte que les limites indicatives pour les tokens utilisateur ; les tokens de bot ne sont pas limités (les 429 sont toujours réessayés)',
  'settings.network.rate.disabled': 'Agressive',
  'settings.network.rate.disabled.hint':
    'Ignore totalement les limites de débit : le plus rapide, mais peut provoquer des 429',
  'settings.network.parallel': 'Salons en parallèle',
  'settings.network.parallel.hint': 'Nombre de salons exportés en même temps, de 1 à 16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Système',
  'settings.network.proxy.none': 'Aucun',
  'settings.network.proxy.custom': 'Personnalisé',
  'settings.network.proxy.hint.system':
    "Utilise les réglages de proxy du bureau, ou les variables d'environnement http_proxy et https_proxy",
  'settings.network.proxy.hint.none': 'Se connecte directement, sans proxy',
  'settings.network.proxy.hint.custom': 'Chaque requête passe par ce proxy ; HTTPS le traverse dans un tunnel',
  'settings.network.proxy.address': 'Adresse du proxy',
  'settings.network.proxy.address.hint':
    "http://, https://, socks5:// ou socks5h:// (le proxy résout les noms d'hôte), puis hôte:port",
  'settings.network.proxy.invalid':
    "Ce n'est pas une adresse de proxy : commencez par http://, https://, socks5:// ou socks5h:// et indiquez un hôte",
  'settings.network.proxy.username': "Nom d'utilisateur",
  'settings.network.proxy.password': 'Mot de passe',
  'settings.network.proxy.credentials.hint':
    'Facultatif. Le mot de passe est conservé dans le trousseau du système, jamais dans le fichier de réglages',
  // settings.advanced
  'settings.advanced.title': 'Avancé',
  'settings.advanced.desc': 'Diagnostic et à propos.',
  'settings.advanced.summary': 'Options avancées actives',
  'settings.advanced.diagnostics': 'Diagnostic réseau',
  'settings.advanced.check': 'Tester la connexion',
  'settings.advanced.checking': 'Test en cours…',
  'settings.advanced.logs': 'Ouvrir le dossier des journaux',
  'settings.advanced.copy': 'Copier le diagnostic',
  'settings.advanced.copied': 'Diagnostic copié dans le presse-papiers',
  'settings.advanced.copyFailed': 'Échec de la copie',
  'settings.advanced.connResult': 'Résultats du test de connexion',
  'settings.advanced.connNote':
    'Si une entrée Discord indique « réseau injoignable », cet ordinateur ne peut pas atteindre Discord (proxy, pare-feu ou blocage régional) : le problème ne vient pas de l’application.',
  'settings.advanced.viaProxy': 'via {proxy}',
  // settings.about
  'settings.about.title': 'À propos',
  'settings.about.desc': 'Informations de version et obtention de la dernière version.',
  'settings.about.version': 'Version actuelle',
  'settings.about.download': 'Obtenir la dernière version',
  'settings.about.download.btn': 'Aller à la page de téléchargement',
  'settings.about.download.hint':
    'Si la mise à jour automatique n’est pas disponible, récupérez la dernière version sur la page de téléchargement',
  'settings.about.downloadFailed': 'Impossible d’ouvrir la page de téléchargement',
  'settings.about.update': 'Mises à jour',
  'settings.about.update.btn': 'Rechercher des mises à jour',
  'settings.about.update.hint': 'Vérification automatique au démarrage',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Impossible d’ouvrir le sélecteur de fichiers',
  'settings.toast.cannotOpenLog': 'Impossible d’ouvrir le dossier des journaux',
  'settings.toast.cannotOpenLogWhy':
    "Impossible d'ouvrir le dossier des journaux : {reason}. Ouvrez-le plutôt dans votre gestionnaire de fichiers.",
  // help.faq
  'help.faq.title': 'FAQ',
  'help.faq.desc': 'Cliquez sur une question pour afficher la réponse.',
  'help.faq.connect.q': 'Comment connecter mon compte Discord ?',
  'help.faq.connect.a':
    'Cliquez sur le badge du compte en haut à droite et collez votre token dans la fenêtre. Les tokens utilisateur et les tokens de bot s’obtiennent à des endroits différents.\n\n' +
    'Token utilisateur :\n' +
    '1. Ouvrez l’application web Discord dans votre navigateur et connectez-vous\n' +
    '2. Appuyez sur F12 → onglet Network → rechargez la page\n' +
    '3. Trouvez une requête /api/v9/ et copiez la valeur de son en-tête authorization\n\n' +
    'Token de bot :\n' +
    '1. Créez une application dans le portail des développeurs Discord\n' +
    '2. Bot → Reset Token → copiez-le (affiché une seule fois)\n' +
    '3. Invitez le bot sur votre serveur avec l’OAuth2 URL Generator\n\n' +
    'L’extension de navigateur Quillbox vous guide pas à pas : https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Mon token est-il en sécurité ?',
  'help.faq.token-safety.a':
    'Un token équivaut à vos identifiants de connexion : ne le communiquez jamais à personne.\n\n' +
    'Cette application n’envoie jamais votre token à un autre serveur que celui de Discord. Vous pouvez désactiver « Mémoriser le token » dans Paramètres → Compte Discord pour que l’identifiant ne soit conservé que pendant la session en cours.\n\n' +
    'Si vous pensez que votre token a fuité, retirez immédiatement l’autorisation dans Discord → Paramètres → Appareils.',
  'help.faq.output-path.q': 'Que signifient %C et %G dans le chemin de sortie ?',
  'help.faq.output-path.a':
    'Ce sont des variables de modèle de chemin, remplacées par les vraies valeurs au moment de l’export :\n\n' +
    '%C nom du salon        %c ID du salon        %T nom catégorie      %t ID catégorie\n' +
    '%G nom du serveur      %g ID du serveur      %P pos. catégorie     %p pos. du salon\n' +
    '%a date de début       %b date de fin        %d aujourd’hui        %% % littéral\n\n' +
    'Pour exporter plusieurs salons, le chemin doit être un dossier (sans extension : l’application génère le nom du fichier) ou contenir une variable propre à chaque salon comme %C ; sinon tous les salons écrivent dans le même fichier et s’écrasent les uns les autres.',
  'help.faq.format.q': 'Quels formats d’export sont pris en charge ?',
  'help.faq.format.a':
    'Cinq formats, exactement comme dans Logwright :\n\n' +
    'Text           texte brut, idéal pour une lecture rapide\n' +
    'HTML (Dark)    page web à thème sombre avec rendu Markdown\n' +
    'HTML (Light)   page web à thème clair\n' +
    'CSV            un tableau, pratique pour Excel / Numbers\n' +
    'JSON           données structurées, idéales pour un traitement ultérieur\n\n' +
    'Le HTML exporté s’ouvre directement dans un navigateur, avec les images et les emoji affichés dans la page ou en lien.',
  'help.faq.troubleshoot.q': 'Que faire si un export échoue ?',
  'help.faq.troubleshoot.a':
    'Vérifiez dans l’ordre :\n\n' +
    '1. Le token a-t-il expiré ? Copiez-en un nouveau\n' +
    '2. Le compte a-t-il le droit de lire le salon ? Un token de bot doit être invité et avoir reçu l’accès\n' +
    '3. La période est-elle cohérente ? L’heure de fin doit être postérieure à l’heure de début\n' +
    '4. Reste-t-il assez d’espace disque ? Le téléchargement des médias prend beaucoup de place\n\n' +
    'Si l’échec persiste, cliquez sur « Copier le diagnostic » dans Paramètres → Avancé et envoyez-nous le résultat.',
  // help.token
  'help.token.title': 'Obtenir votre token Discord',
  'help.token.desc':
    'Les tokens utilisateur et les tokens de bot s’obtiennent de façons complètement différentes : choisissez celui qu’il vous faut. Vous ne voulez pas vous occuper de tokens ? L’extension de navigateur exporte sans token.',
  'help.token.user.title': 'Token utilisateur',
  'help.token.user.step1': 'Ouvrez l’application web Discord dans votre navigateur et connectez-vous',
  'help.token.user.step2': 'Appuyez sur F12 → onglet Network → rechargez la page',
  'help.token.user.step3':
    'Copiez l’en-tête authorization d’une requête /api/v9/, puis collez-le dans la fenêtre du compte',
  'help.token.bot.title': 'Token de bot',
  'help.token.bot.step1': 'Créez une application dans le portail des développeurs Discord',
  'help.token.bot.step2': 'Bot → Reset Token → copiez-le (affiché une seule fois)',
  'help.token.bot.step3': 'Invitez le bot sur votre serveur, puis collez le token dans la fenêtre du compte',
  'help.token.btn': 'Exporter sans token (extension de navigateur)',
  'help.token.note':
    'L’extension de navigateur n’a pas besoin de token : elle lit l’onglet Discord où vous êtes déjà connecté et exporte tout en local.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Premiers pas',
  'help.start.desc': 'Trois étapes pour votre premier export.',
  'help.start.step1': 'Connectez votre compte',
  'help.start.step1d': 'Cliquez sur le badge du compte en haut à droite et collez votre token Discord',
  'help.start.step2': 'Choisissez les salons',
  'help.start.step2d':
    'Cliquez sur la carte des salons dans l’accueil, choisissez un serveur, puis cochez les salons ; des périodes prédéfinies sont proposées',
  'help.start.step3': 'Exportez',
  'help.start.step3d':
    'Vérifiez l’emplacement de sortie et le format, puis cliquez sur Exporter. Vous pouvez ensuite afficher le fichier directement.',
  'help.start.link1': 'Comment se connecter ?',
  'help.start.link2': 'Variables de chemin',
  'help.start.link3': 'Comparaison des formats',
  // help.more
  'help.more.title': 'Besoin d’aide supplémentaire ?',
  'help.more.desc': 'Vous avez trouvé un bug ou souhaitez une fonctionnalité ? Dites-le-nous.',
  'help.more.settings': 'Ouvrir les paramètres pour dépanner',
  'help.more.site': 'Visiter le site de Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — Créateurs d’outils Discord professionnels. 👉 Plus d’outils',
  // app
  'app.autoConnect.failed': 'Échec de la connexion automatique : {error}',
  // settings.diag
  'settings.diag.failed': 'Échec du test',
  'settings.diag.tokenUnset': '(non défini)',
  'settings.diag.rangeUnlimited': 'illimitée',
  // update
  'update.available': 'La version {version} est disponible',
  'update.install': 'Mettre à jour',
  'update.downloading': 'Téléchargement de la mise à jour…',
  'update.none': 'Vous avez la dernière version',
  'update.checking': 'Recherche de mises à jour…',
  'update.failed': 'Échec de la mise à jour',
  'update.checkFailed': 'Impossible de rechercher des mises à jour : {reason}',
  'update.installedRestartLater': 'Mise à jour installée : redémarrez l’application une fois l’export terminé',
  'update.packageManager': 'Installé par le gestionnaire de paquets du système — mettez à jour Quillbox avec celui-ci',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys.
  'account.emptyToken': 'Saisissez un token.',
  'listing.serverUnreachable': 'Impossible de lire le serveur {id} : {message}',
  'listing.directMessagesUnreachable': 'Impossible de lire les messages privés : {message}',
  'status.invalidToken': 'Le token n’est pas valide ou a expiré.',
  'status.noAccess': 'Aucun accès à cette ressource.',
  'status.notFound': 'Introuvable.',
  'status.rateLimited': 'Trop de requêtes : limite de débit atteinte.',
  'status.serviceError': 'Erreur du service Discord ({status}).',
  'status.requestFailedWithDetail': 'Échec de la requête : {detail}',
  'status.requestFailed': 'Échec de la requête ({status}).',
  'discovery.channelUnreachable': 'Impossible de lire le salon {id} : {message}',
  'discovery.categoryOutsideServer': 'La catégorie {id} n’appartient à aucun serveur et ne peut pas être développée',
  'discovery.categoryWithoutChannels': 'La catégorie {name} ne contient aucun salon exportable',
  'discovery.forumNotExportable':
    'Le forum {name} ne peut pas être exporté lui-même (activez l’inclusion des fils pour exporter ses publications)',
  'discovery.notAnId': '« {text} » n’est pas un ID de salon et a été ignoré',
  'run.nothingToExport': 'Aucun salon à exporter.',
  'run.channelWithoutMessages': '{channel} : aucun message',
  'run.channelFailed': '{channel} : {message}',
  'run.exportingChannel': 'Export de {channel}',
  'run.retrying': 'connexion perdue, nouvelle tentative {attempt}/{max}',
  'run.retryingServerError': 'erreur du service, nouvelle tentative {attempt}/{max}',
  'run.rateLimited': 'limite de débit atteinte, attente de {seconds} s',
  'run.engineReturnedNothing': 'Échec de l’export : le moteur n’a rien renvoyé',
  'run.outputPathMissing': 'Définissez d’abord un chemin de sortie.',
  'run.outputPathOverwrites':
    'Pour exporter plusieurs salons, le chemin de sortie doit être un dossier ou contenir une variable de salon comme %C ; sinon les salons s’écrasent les uns les autres.',
  'run.mediaDownloadsFailed': {
    one: 'Impossible de télécharger {count} fichier média ; son lien pointe vers la version en ligne : {files}',
    many: 'Impossible de télécharger {count} de fichiers média ; leurs liens pointent vers la version en ligne : {files}',
    other: 'Impossible de télécharger {count} fichiers média ; leurs liens pointent vers la version en ligne : {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: 'Impossible de télécharger {count} fichier média ; son lien pointe vers la version en ligne : {files} et {more} autre',
    many: 'Impossible de télécharger {count} de fichiers média ; leurs liens pointent vers la version en ligne : {files} et {more} autres',
    other:
      'Impossible de télécharger {count} fichiers média ; leurs liens pointent vers la version en ligne : {files} et {more} autres',
  },
  'run.lookupsFailed': {
    one: '{channel} : échec de {count} recherche ; des noms de membres, couleurs de rôles, auteurs de réactions ou invitations peuvent manquer',
    many: '{channel} : échec de {count} de recherches ; des noms de membres, couleurs de rôles, auteurs de réactions ou invitations peuvent manquer',
    other:
      '{channel} : échec de {count} recherches ; des noms de membres, couleurs de rôles, auteurs de réactions ou invitations peuvent manquer',
  },
  'run.recordsSkipped': {
    one: '{channel} : {count} enregistrement ignoré (pas un message ou sans id)',
    many: '{channel} : {count} d’enregistrements ignorés (pas des messages ou sans id)',
    other: '{channel} : {count} enregistrements ignorés (pas des messages ou sans id)',
  },
  'run.outputPathShared':
    '{channel} : un autre salon de cet export aboutit au même fichier ; celui-ci est écrit dans {path}',
  'run.outputRenamed':
    '{channel} : un fichier portant ce nom existe déjà et est conservé ; cet export est écrit dans {path}',
  'run.upToDate': '{channel} : à jour, rien de nouveau',
  'run.archiveMismatch':
    'l’archive de ce dossier a été écrite avec {option} {archived}, cet export demande {asked} ; utilisez les mêmes options, ou exportez dans un autre dossier pour commencer une nouvelle archive',
  'run.archiveBusy': 'Un autre export met à jour l’archive dans {path} ; réessayez une fois qu’il sera terminé',
  'run.archiveUnreadable': 'Impossible de lire le registre de l’archive {path} : {message}',
  'run.archiveNeedsFolder': 'La mise à jour d’une archive nécessite un dossier ou un modèle comme chemin de sortie',
  'run.archiveForwardOnly':
    'Une archive se met à jour en commençant par le message le plus ancien : désactivez l’ordre inversé',
  'job.timeError': 'Erreur d’heure dans l’export.',
  'job.endBeforeStart': 'L’heure de fin doit être postérieure à l’heure de début.',
  'job.tokenRefused': 'Le token d’authentification n’est pas valide.',
  'job.channelAccessMissing': 'Accès à ce salon manquant.',
  'job.channelNotFound': 'Aucun salon trouvé avec l’ID indiqué.',
  'job.channelInfoFailed': 'Impossible de récupérer les informations du salon',
  'job.apiError': 'Erreur de l’API Discord : {status}',
  'job.pagingStalled': 'Les pages de messages n’avancent plus : le service a répété une page ou est revenu en arrière.',
  'job.exportFailed': 'Échec de l’export',
  'job.exportFailedWithReason': 'Échec de l’export : {reason}',
  'job.exportCancelled': 'Export annulé.',
  'job.filterInvalid': 'Expression de filtre non valide : {message}',
  'filter.unparsable': 'L’expression de filtre est illisible à partir d’ici : {message}',
  'file.createFolderFailed': 'Impossible de créer le dossier ({path}) : {message}',
  'file.writeFailed': 'Impossible d’écrire le fichier ({path}) : {message}',
  'file.downloadFailedStatus': 'Échec du téléchargement : HTTP {status}',
  'request.refusedHost': 'Requête refusée, hôte non autorisé : {url}',
  'request.badMethod': 'Méthode HTTP non valide',
  'request.sendFailed': 'Échec de la requête réseau : {message}',
  'request.bodyReadFailed': 'Échec de la lecture de la réponse : {message}',
  'request.bodyUndecodable': 'Impossible de décoder le corps de la requête : {message}',
  'request.clientFailed': 'Impossible de configurer le client HTTP : {message}',
  'request.proxyUnreachable': 'Impossible de joindre le proxy {proxy} : {message}',
  'request.proxyRefused': 'Le proxy {proxy} a refusé la requête : {message}',
  'request.proxyCredentials': "Le proxy {proxy} demande d'autres identifiants : {message}",
  'diag.reachable': 'joignable (HTTP {status})',
  'diag.timedOut': 'délai d’attente dépassé (réseau injoignable)',
  'diag.refused': 'connexion refusée (réseau injoignable)',
  'file.writeRefusedNul': 'Impossible d’écrire le fichier : le chemin contient un caractère NUL',
  'file.pathRefusedNul': 'Chemin non valide : il contient un caractère NUL',
  'file.listRefusedNul': 'Impossible de lire le dossier : le chemin contient un caractère NUL',
  'file.pathNotAbsolute': 'Chemin non absolu : {path}',
  'file.listFailed': 'Impossible de lire le dossier ({path}) : {message}',
  'file.downloadFailed': 'Échec du téléchargement ({url}) : {message}',
  'file.downloadReadFailed': 'Impossible de lire le téléchargement ({url}) : {message}',
  'file.downloadFailedHttp': 'Échec du téléchargement ({url}) : HTTP {status} {statusText}',
  'file.openFolderFailed': 'Impossible d’ouvrir le dossier : {message}',
  'file.pickerTitle': 'Choisir l’emplacement d’enregistrement',
  'file.pickerFailed': 'Impossible d’ouvrir le sélecteur de fichiers : {message}',
  'settingsFile.readFailed': 'Impossible de lire les réglages : {message}',
  'settingsFile.parseFailed': 'Impossible d’analyser les réglages : {message}',
  'settingsFile.writeFailed': 'Impossible d’écrire les réglages : {message}',
  'settingsFile.createFolderFailed': 'Impossible de créer le dossier des réglages : {message}',
  'command.notFound': 'commande {name} introuvable',
  'command.argsNotMap':
    'arguments non valides pour la commande `{name}` : type non valide : {kind}, un objet est attendu',
  'command.argMissing':
    'argument `{key}` non valide pour la commande `{name}` : il manque à la commande {name} la clé obligatoire {key}',
  'command.argWrongType':
    'argument `{key}` non valide pour la commande `{name}` : type non valide : {kind}, {expected} attendu',
  'command.argInvalid': 'argument `{key}` non valide pour la commande `{name}` : {problem}',
  'command.failed': 'la commande {name} a échoué',
  'command.invalidCall': 'appel non valide : {message}',
  'command.callNotText': 'appel non valide : le message doit être le texte JSON d’un appel',
  'command.noName': 'appel non valide : aucun nom de commande',
  'window.closing': 'la fenêtre se ferme',
  'window.noPanel': 'aucune fenêtre où afficher le panneau',
  'serve.cannotListen': 'impossible d’écouter sur 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'aucune exportation {id} de cette page',
  'engine.noAccount': 'aucun compte connecté sur cette page',
  'engine.unknownTokenType': 'type de jeton inconnu « {type} »',
  'engine.invalidRequest': 'requête d’exportation non valide : {reason}',
  'updater.checkFailed': 'échec de la recherche de mise à jour : {message}',
  'updater.failed': 'échec de la mise à jour : {message}',
  'updater.notFound': 'aucune mise à jour {version} trouvée',
  'updater.relaunchFailed': 'échec du redémarrage',
  'updater.notWebAddress': 'pas une adresse web : {url}',
  description: '{description}',
};

export default fr;
