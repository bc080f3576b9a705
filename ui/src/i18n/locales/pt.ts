// European Portuguese.
import type { Messages } from './en';

const pt: Messages = {
  // common
  'common.cancel': 'Cancelar',
  'common.close': 'Fechar',
  'common.browse': 'Procurar…',
  'common.edit': 'Editar →',
  'common.browseFailed': 'Não é possível abrir o seletor de ficheiros',
  'common.exportFailed': 'A exportação falhou',
  'common.pickOutputFile': 'Escolher ficheiro de saída',
  'common.pickAssetsDir': 'Escolher pasta de multimédia',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'Escolher pasta de saída',
  'common.browseFailedWhy': 'Não é possível abrir o seletor de ficheiros: {reason}. Escreva o caminho no campo.',
  // nav
  'nav.home': 'Início',
  'nav.help': 'Ajuda',
  'nav.settings': 'Definições',
  'nav.main': 'Navegação principal',
  // header
  'header.account': 'Conta: {value}',
  'header.account.title': 'Gerir conta',
  'header.account.connected': 'Não ligado',
  'header.account.name': 'conta',
  'header.help': 'Ajuda',
  // home.empty
  'home.empty.title': 'Sem ligação ao Discord',
  'home.empty.action': 'Ligar conta',
  'home.empty.desc':
    'Clique no botão da conta no canto superior direito e cole o seu token para se ligar e começar a exportar.',
  // home.channel
  'home.channel.none': 'Nenhum canal selecionado',
  'home.channel.manual': {
    one: '{count} canal indicado manualmente',
    many: '{count} de canais indicados manualmente',
    other: '{count} canais indicados manualmente',
  },
  'home.channel.manualIds': {
    one: '{count} ID de canal indicado manualmente',
    many: '{count} de IDs de canal indicados manualmente',
    other: '{count} IDs de canal indicados manualmente',
  },
  'home.channel.pick': 'Clique para escolher os canais a exportar',
  'home.channel.extra': ' + {count} manualmente',
  'home.channel.multi': {
    one: '{count} canal selecionado{extra} · exportação em paralelo',
    many: '{count} de canais selecionados{extra} · exportação em paralelo',
    other: '{count} canais selecionados{extra} · exportação em paralelo',
  },
  // home.range
  'home.range.label': '⏱ Intervalo de tempo',
  'home.range.presets': 'Intervalos predefinidos',
  'home.range.1d': 'Últimas 24 horas',
  'home.range.7d': 'Últimos 7 dias',
  'home.range.30d': 'Últimos 30 dias',
  'home.range.month': 'Este mês',
  'home.range.year': 'Este ano',
  'home.range.all': 'Todo o histórico',
  'home.range.custom': 'Personalizado',
  'home.range.start': 'De',
  'home.range.end': 'Até',
  'home.range.startDate': 'Data de início',
  'home.range.startTime': 'Hora de início',
  'home.range.endDate': 'Data de fim',
  'home.range.endTime': 'Hora de fim',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Localização de saída',
  'home.output.vars': 'Variáveis de modelo',
  'home.output.vars.title': 'Mostrar as variáveis do modelo de caminho',
  'home.output.path': 'Caminho de saída',
  'home.output.remember': 'Memorizar',
  'home.output.modeDir': 'Modo pasta: cada canal é guardado num ficheiro próprio, com nome automático.',
  'home.output.modeFile': 'Modo ficheiro: o caminho é usado tal como está; %C / %G são substituídos para cada canal.',
  'home.output.update': 'Atualizar o arquivo desta pasta',
  'home.output.updateHint':
    'Exporta apenas as mensagens posteriores à última que já está nesta pasta, para ficheiros novos ao lado dos anteriores. As mensagens editadas ou eliminadas depois de arquivadas ficam como estavam.',
  'home.output.vars.hint': 'Clique numa variável para a inserir no cursor',
  'home.output.vars.collapse': 'Recolher',
  'home.output.vars.ruleTitle': 'Regra',
  'home.output.vars.rule':
    'Ao exportar vários canais, o caminho pode ser uma <strong>pasta</strong> (sem extensão — a aplicação gera o nome do ficheiro) ou conter variáveis como <strong>%C</strong> (um ficheiro por canal). Com um nome de ficheiro fixo sem variáveis, os canais substituem-se uns aos outros.',
  'home.output.var.channelName': 'Nome do canal',
  'home.output.var.channelId': 'ID do canal',
  'home.output.var.categoryName': 'Nome da categoria',
  'home.output.var.categoryId': 'ID da categoria',
  'home.output.var.guildName': 'Nome do servidor',
  'home.output.var.guildId': 'ID do servidor',
  'home.output.var.categoryPos': 'Posição da categoria',
  'home.output.var.channelPos': 'Posição do canal',
  'home.output.var.date': 'Data',
  'home.output.var.startDate': 'Data de início',
  'home.output.var.endDate': 'Data de fim',
  'home.output.var.literal': '% literal',
  // home.format
  'home.format.label': '📄 Formato',
  'home.format.group': 'Formato de exportação',
  // home.export
  'home.export.button': 'Exportar',
  'home.export.running': 'A exportar…',
  'home.export.needAccount': 'Ligue primeiro a sua conta do Discord',
  'home.export.needChannel': 'Escolha primeiro os canais a exportar',
  'home.export.done': {
    one: '✓ Exportação concluída · {count} mensagem escrita',
    many: '✓ Exportação concluída · {count} de mensagens escritas',
    other: '✓ Exportação concluída · {count} mensagens escritas',
  },
  'home.export.cancelledDone': {
    one: '⏹ Exportação cancelada · {count} mensagem escrita',
    many: '⏹ Exportação cancelada · {count} de mensagens escritas',
    other: '⏹ Exportação cancelada · {count} mensagens escritas',
  },
  'home.export.channelAdded': {
    one: '{channel}: {count} mensagem nova adicionada',
    many: '{channel}: {count} de mensagens novas adicionadas',
    other: '{channel}: {count} mensagens novas adicionadas',
  },
  'home.export.channelUpToDate': '{channel}: atualizado',
  'home.export.locate': 'Mostrar',
  'home.export.openFolder': 'Abrir pasta',
  'home.export.failed': {
    one: 'Falha ao exportar {count} canal',
    many: 'Falha ao exportar {count} de canais',
    other: 'Falha ao exportar {count} canais',
  },
  'home.export.warnings': {
    one: '{count} aviso',
    many: '{count} de avisos',
    other: '{count} avisos',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': 'A exportar',
  'home.export.cancel': 'Cancelar exportação',
  'home.export.cancelling': 'A cancelar…',
  'home.export.wait.rateLimit': 'a aguardar o limite de pedidos do serviço · {seconds} s',
  'home.export.wait.serverError': 'erro do serviço, nova tentativa {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'ligação perdida, nova tentativa {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Canais em exportação',
  'home.export.notWritten': 'Não escritos: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Ligue primeiro a sua conta do Discord',
  'home.toast.badRange': 'Formato de intervalo de tempo inválido',
  'home.toast.cannotOpenFolder': 'Não foi possível abrir a pasta',
  'home.toast.cannotLocate': 'Não foi possível mostrar o ficheiro',
  'home.toast.cannotLocateWhy': 'Não foi possível mostrar o ficheiro: {reason}. Abra-o a partir do caminho indicado.',
  'home.toast.cannotOpenFolderWhy': 'Não foi possível abrir a pasta: {reason}. Abra-a a partir do caminho indicado.',
  'home.toast.pathFixed': 'Nome de ficheiro fixo sem variáveis — os canais vão substituir-se uns aos outros',
  'home.toast.range.startDate': 'A data de início tem de estar no formato YYYY/MM/DD',
  'home.toast.range.endDate': 'A data de fim tem de estar no formato YYYY/MM/DD',
  'home.toast.range.startTime': 'A hora de início tem de estar no formato HH:mm:ss',
  'home.toast.range.endTime': 'A hora de fim tem de estar no formato HH:mm:ss',
  'home.toast.range.missingEnd': 'Preencha a hora de fim',
  'home.toast.range.startAfterEnd': 'A hora de início não pode ser posterior à hora de fim',
  'home.toast.channelsFailed': {
    one: 'Falha ao exportar {count} canal',
    many: 'Falha ao exportar {count} de canais',
    other: 'Falha ao exportar {count} canais',
  },
  'home.toast.done': {
    one: 'Exportação concluída: {count} ficheiro',
    many: 'Exportação concluída: {count} de ficheiros',
    other: 'Exportação concluída: {count} ficheiros',
  },
  'home.toast.cancelled': 'Exportação cancelada: os ficheiros dos canais concluídos são mantidos',
  // home.adv
  'home.adv.partitionCount': {
    one: 'Dividir a cada {count} mensagem',
    many: 'Dividir a cada {count} de mensagens',
    other: 'Dividir a cada {count} mensagens',
  },
  'home.adv.partitionSize': 'Dividir em {value}',
  'home.adv.filter': 'Regras de filtro',
  'home.adv.reverse': 'Ordem inversa',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': 'Transferir multimédia',
  'home.adv.reuse': 'Reutilizar multimédia',
  'home.adv.locale': 'Região {value}',
  'home.adv.utc': 'Normalização UTC',
  'home.adv.thread': 'Tópicos {value}',
  'home.adv.assetsDir': 'Pasta de multimédia personalizada',
  'home.adv.none': 'Nenhum',
  // account
  'account.title': 'Conta do Discord',
  'account.tab.user': 'Token de utilizador',
  'account.tab.bot': 'Token de bot',
  'account.token.placeholder': 'Colar token',
  'account.token.hint.user':
    'Um token de utilizador pode ler todos os servidores em que entrou (sujeito aos Termos de Serviço do Discord).',
  'account.token.hint.bot':
    'Um token de bot só pode ler os servidores para os quais foi autorizado pelo administrador do servidor.',
  'account.token.help.title': 'Não sabe como obter um token?',
  'account.token.user.steps':
    '<b>Token de utilizador</b>\n' +
    '1. Abra a <a href="https://discord.com/app">aplicação web do Discord</a> no navegador e inicie sessão\n' +
    '2. Prima <b>F12</b>, mude para o separador <b>Network</b> (Rede) e recarregue a página\n' +
    '3. Clique num pedido qualquer para <code>/api/v9/…</code>, abra <b>Request Headers</b> (cabeçalhos do pedido) e copie o valor de <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token de bot</b>\n' +
    '1. Abra o <a href="https://discord.com/developers/applications">Portal de Programadores do Discord</a> e crie ou escolha uma aplicação\n' +
    '2. Vá a <b>Bot</b> → <b>Reset Token</b> e copie o token (só é mostrado uma vez)\n' +
    '3. Ative <b>Message Content Intent</b> e depois convide o bot com o <b>OAuth2 URL Generator</b> (âmbito <code>bot</code>; permissões View Channels e Read Message History)',
  'account.token.help.desc':
    'A extensão de navegador do Quillbox não precisa de token: exporta diretamente a partir do separador do Discord em que tem sessão iniciada, tudo no seu computador.',
  'account.token.help.btn': 'Exportar sem token (extensão de navegador)',
  'account.error.empty': 'Introduza um token',
  'account.error.invalid': 'Token inválido',
  'account.ok.connected': 'Ligado: {name}',
  'account.ok.disconnected': 'Desligado',
  'account.connected.current': 'Conta atual:',
  'account.connected.loaded': 'Carregados: {guilds} · {channels}',
  'account.connected.serverCount': {
    one: '{count} servidor',
    many: '{count} de servidores',
    other: '{count} servidores',
  },
  'account.connected.channelCount': {
    one: '{count} canal',
    many: '{count} de canais',
    other: '{count} canais',
  },
  'account.connected.disconnect': 'Desligar',
  'account.connect': 'Ligar',
  'account.connecting': 'A ligar…',
  'account.close': 'Fechar',
  // drawer
  'drawer.aria': 'Escolher os canais a exportar',
  'snackbar.region': 'Notificações',
  'drawer.step1.title': 'Escolha um servidor',
  'drawer.step1.selected': {
    one: '{count} canal selecionado',
    many: '{count} de canais selecionados',
    other: '{count} canais selecionados',
  },
  'drawer.step1.search': 'Pesquisar servidores…',
  'drawer.step1.noMatch': 'Nenhum servidor corresponde',
  'drawer.step1.empty': 'Nenhum servidor disponível',
  'drawer.step1.channelCount': {
    one: '{count} canal',
    many: '{count} de canais',
    other: '{count} canais',
  },
  'drawer.step1.tip': 'Escolha primeiro um servidor e depois os respetivos canais.',
  'drawer.step1.done': 'Concluir ({count})',
  'drawer.step2.back': 'Voltar à lista de servidores',
  'drawer.step2.title': 'Canais',
  'drawer.step2.selected': {
    one: '{count} selecionado',
    many: '{count} selecionados',
    other: '{count} selecionados',
  },
  'drawer.step2.search': 'Pesquisar canais…',
  'drawer.step2.noMatch': 'Nenhum canal corresponde',
  'drawer.step2.empty': 'Nenhum canal para mostrar neste servidor',
  'drawer.step2.forum': '(fórum, não exportável)',
  'drawer.step2.tip': {
    one: '{name} · {count} selecionado neste servidor',
    many: '{name} · {count} selecionados neste servidor',
    other: '{name} · {count} selecionados neste servidor',
  },
  'drawer.step2.total': {
    one: '{count} canal selecionado no total',
    many: '{count} de canais selecionados no total',
    other: '{count} canais selecionados no total',
  },
  'drawer.selectAll': 'Selecionar tudo',
  'drawer.deselectAll': 'Desmarcar tudo',
  'drawer.selectAllOf': 'Selecionar tudo em {name}',
  'drawer.dm': 'Mensagens diretas',
  // date
  'date.picker': 'Escolher uma data',
  'date.prevMonth': 'Mês anterior',
  'date.nextMonth': 'Mês seguinte',
  'date.hint': 'Escolha uma data',
  'date.hintRange': 'Escolha outra data como fim',
  'date.hintTime': 'Escolha uma data e uma hora',
  'date.today': 'Hoje',
  'date.now': 'Agora',
  'date.hour': 'h',
  'date.minute': 'min',
  'date.second': 's',
  'date.aria': 'Seletor de data',
  'date.timePicker': 'Escolher a hora a editar',
  'date.label.time': 'Hora',
  'date.label.hour': 'Hora',
  'date.label.minute': 'Minuto',
  'date.label.second': 'Segundo',
  'date.label.start': 'Início',
  'date.label.end': 'Fim',
  'date.label.startTime': 'Hora de início',
  'date.label.endTime': 'Hora de fim',
  'date.week.0': 'seg',
  'date.week.1': 'ter',
  'date.week.2': 'qua',
  'date.week.3': 'qui',
  'date.week.4': 'sex',
  'date.week.5': 'sáb',
  'date.week.6': 'dom',
  // settings.account
  'settings.account.title': 'Conta do Discord',
  'settings.account.desc':
    'O token é usado para ler canais e mensagens. Cabe-lhe a si decidir se fica guardado neste computador.',
  'settings.account.status': 'Estado da ligação',
  'settings.account.connected': '● Ligado · {name}',
  'settings.account.disconnected': '○ Não ligado',
  'settings.account.tokenType': 'Tipo de token',
  'settings.account.tokenType.hint.user': 'Pode ler todos os servidores em que entrou',
  'settings.account.tokenType.hint.bot': 'Só pode ler os servidores autorizados',
  'settings.account.remember': 'Memorizar token',
  'settings.account.remember.hint': 'Se desativado, só é mantido durante esta sessão',
  'settings.account.actions': 'Ações',
  'settings.account.change': 'Mudar de conta',
  'settings.account.clear': 'Limpar credenciais',
  'settings.account.cleared': 'Credenciais locais limpas',
  // settings.export
  'settings.export.title': 'Definições de exportação',
  'settings.export.desc':
    'Correspondem às opções de linha de comandos do Logwright. No Início pode mudar rapidamente de canal, tempo e formato; o resto fica aqui.',
  // settings.scope
  'settings.scope.title': 'Âmbito',
  'settings.scope.desc': 'Escolha os canais e tópicos a exportar',
  'settings.scope.label': 'Âmbito da exportação',
  'settings.scope.hint':
    'Clique no cartão de canais no Início, escolha um servidor e depois os respetivos canais. O número aparece aqui.',
  'settings.scope.selected': 'Canais selecionados',
  'settings.scope.count': '{count}',
  'settings.scope.go': 'Escolher →',
  'settings.scope.manual': 'IDs manuais',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    'Deixe vazio para usar os canais marcados acima. Um <b>ID de categoria</b> inclui todos os canais dessa categoria; separe vários IDs com vírgulas.',
  'settings.scope.manual.notIds': {
    one: '{text} não é um ID de canal',
    many: '{text} não são IDs de canal',
    other: '{text} não são IDs de canal',
  },
  // settings.output
  'settings.output.title': 'Saída',
  'settings.output.desc': 'Caminho de saída · divisão · formato',
  'settings.output.path': 'Caminho de saída predefinido',
  'settings.output.path.hint':
    'Caminho do ficheiro ou da pasta de saída. Se for uma pasta, os nomes dos ficheiros são gerados automaticamente. Variáveis de modelo:',
  'settings.output.partition': 'Divisão',
  'settings.output.partition.none': 'Nenhuma',
  'settings.output.partition.count': 'Por número de mensagens',
  'settings.output.partition.size': 'Por tamanho de ficheiro',
  'settings.output.partition.hint': 'Para o tamanho, use unidades como 10mb / 500kb; para o número, um número simples.',
  'settings.output.format': 'Formato predefinido',
  'settings.output.format.hint':
    'Mudar o formato no Início substitui esta predefinição; no próximo arranque volta a aplicar-se.',
  // settings.filter
  'settings.filter.title': 'Filtro',
  'settings.filter.desc': 'Filtragem e ordem das mensagens',
  'settings.filter.label': 'Filtro de mensagens',
  'settings.filter.placeholder': 'Vazio = sem filtragem',
  'settings.filter.hint':
    'Usa a sintaxe do filtro de mensagens do Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> e <code>has:</code>, em que <code>has:</code> aceita link, embed, file, video, image, sound, pin ou invite.',
  'settings.filter.cheat': 'Guia rápido',
  'settings.filter.cheat1': 'Só imagens de uma pessoa',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Excluir bots',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Com anexo ou ligação',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Agrupamento',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Frase exata',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Ordem inversa',
  'settings.filter.reverse.hint': 'Mais recentes primeiro',
  'settings.filter.markdown': 'Formatar como Markdown',
  // settings.media
  'settings.media.title': 'Multimédia',
  'settings.media.desc': 'Transferência e reutilização de anexos',
  'settings.media.download': 'Transferir multimédia',
  'settings.media.download.hint': 'As imagens e os anexos das conversas são transferidos localmente',
  'settings.media.reuse': 'Reutilizar multimédia',
  'settings.media.dir': 'Pasta de multimédia',
  'settings.media.dir.placeholder': 'Vazio = derivada do caminho de saída',
  'settings.media.reuse.hint.on': 'Os ficheiros já transferidos não voltam a ser pedidos',
  'settings.media.reuse.hint.off': 'Ative primeiro «Transferir multimédia»',
  'settings.media.reuse.needDownload': 'Ative primeiro «Transferir multimédia»',
  // settings.ui
  'settings.ui.title': 'Interface e aspeto',
  'settings.ui.desc': 'Definições apenas de apresentação; não afetam o conteúdo exportado.',
  'settings.ui.theme': 'Tema',
  'settings.ui.theme.light': 'Claro',
  'settings.ui.theme.dark': 'Escuro',
  'settings.ui.theme.system': 'Seguir o sistema',
  'settings.ui.language': 'Idioma da interface',
  'settings.ui.language.system': 'Seguir o sistema',
  'settings.ui.language.hint':
    'Acompanha o idioma do sistema sempre que muda; se não for possível determiná-lo, é usado o inglês.',
  // settings.content
  'settings.content.title': 'Conteúdo e fuso horário',
  'settings.content.desc':
    'Define como as horas e o conteúdo aparecem nos ficheiros exportados, independentemente do idioma da interface.',
  'settings.content.locale': 'Região',
  'settings.content.locale.system': 'Seguir o sistema',
  'settings.content.locale.hint': 'Define o formato de datas e números nos ficheiros exportados',
  'settings.content.utc': 'Normalização UTC',
  'settings.content.utc.hint': 'Converter todas as horas para UTC',
  'settings.content.thread': 'Inclusão de tópicos',
  'settings.content.thread.none': 'Nenhum',
  'settings.content.thread.active': 'Só ativos',
  'settings.content.thread.all': 'Todos',
  'settings.content.thread.hint':
    'Os tópicos exigem pedidos de API adicionais e são mais lentos; os tópicos dos canais de fórum são obtidos em separado',
  // settings.network
  'settings.network.title': 'Rede e simultaneidade',
  'settings.network.desc':
    'Controla o ritmo dos pedidos e o paralelismo — valores demasiado altos podem ativar os limites de taxa do Discord.',
  'settings.network.rate': 'Estratégia de limite de taxa',
  'settings.network.rate.optimal': 'Padrão',
  'settings.network.rate.optimal.hint':
    'Respeita todos os cabeçalhos de limite de taxa devolvidos pelo Discord (o mais seguro, predefinido)',
  'settings.network.rate.burst': 'Flexível',
  'settings.network.rate.burst.hint':
    'Só respeita os limites indicativos para tokens de utilizador; os tokens de bot funcionam sem restrições (os 429 continuam a ser repetidos)',
  'settings.network.rate.disabled': 'Agressiva',
  'settings.network.rate.disabled.hint': 'Ignora totalmente os limites de taxa — o mais rápido, mas pode provocar 429',
  'settings.network.parallel': 'Canais em paralelo',
  'settings.network.parallel.hint': 'Quantos canais são exportados em simultâneo, de 1 a 16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Sistema',
  'settings.network.proxy.none': 'Nenhum',
  'settings.network.proxy.custom': 'Personalizado',
  'settings.network.proxy.hint.system':
    'Usa as definições de proxy do ambiente de trabalho, ou as variáveis de ambiente http_proxy e https_proxy',
  'settings.network.proxy.hint.none': 'Liga diretamente, sem proxy',
  'settings.network.proxy.hint.custom': 'Todos os pedidos passam por este proxy; o HTTPS atravessa-o num túnel',
  'settings.network.proxy.address': 'Endereço do proxy',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// ou socks5h:// (o proxy resolve os nomes de anfitrião), depois anfitrião:porta',
  'settings.network.proxy.invalid':
    'Não é um endereço de proxy: comece por http://, https://, socks5:// ou socks5h:// e indique um anfitrião',
  'settings.network.proxy.username': 'Nome de utilizador',
  'settings.network.proxy.password': 'Palavra-passe',
  'settings.network.proxy.credentials.hint':
    'Opcional. A palavra-passe fica no porta-chaves do sistema, nunca no ficheiro de definições',
  // settings.advanced
  'settings.advanced.title': 'Avançado',
  'settings.advanced.desc': 'Diagnóstico e informações.',
  'settings.advanced.summary': 'Opções avançadas ativas',
  'settings.advanced.diagnostics': 'Diagnóstico de rede',
  'settings.advanced.check': 'Verificar conectividade',
  'settings.advanced.checking': 'A verificar…',
  'settings.advanced.logs': 'Abrir pasta de registos',
  'settings.advanced.copy': 'Copiar diagnóstico',
  'settings.advanced.copied': 'Diagnóstico copiado para a área de transferência',
  'settings.advanced.copyFailed': 'Falha ao copiar',
  'settings.advanced.connResult': 'Resultados de conectividade',
  'settings.advanced.connNote':
    'Se uma entrada do Discord mostrar «rede inacessível», este computador não consegue chegar ao Discord (proxy / firewall / bloqueio regional) — não é um problema da aplicação.',
  'settings.advanced.viaProxy': 'via {proxy}',
  // settings.about
  'settings.about.title': 'Acerca de',
  'settings.about.desc': 'Informações da versão e como obter a mais recente.',
  'settings.about.version': 'Versão atual',
  'settings.about.download': 'Obter a versão mais recente',
  'settings.about.download.btn': 'Ir para a página de transferência',
  'settings.about.download.hint':
    'Se a atualização automática não estiver disponível, obtenha a versão mais recente na página de transferência',
  'settings.about.downloadFailed': 'Não é possível abrir a página de transferência',
  'settings.about.update': 'Atualizações',
  'settings.about.update.btn': 'Procurar atualizações',
  'settings.about.update.hint': 'Verificado automaticamente no arranque',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Não foi possível abrir o seletor de ficheiros',
  'settings.toast.cannotOpenLog': 'Não foi possível abrir a pasta de registos',
  'settings.toast.cannotOpenLogWhy':
    'Não foi possível abrir a pasta de registos: {reason}. Abra-a no gestor de ficheiros.',
  // help.faq
  'help.faq.title': 'Perguntas frequentes',
  'help.faq.desc': 'Clique numa pergunta para ver a resposta.',
  'help.faq.connect.q': 'Como ligo a minha conta do Discord?',
  'help.faq.connect.a':
    'Clique no botão da conta no canto superior direito e cole o seu token na caixa de diálogo. Os tokens de utilizador e os tokens de bot obtêm-se em sítios diferentes.\n\n' +
    'Token de utilizador:\n' +
    '1. Abra a aplicação web do Discord no navegador e inicie sessão\n' +
    '2. Prima F12 → separador Network → recarregue a página\n' +
    '3. Encontre um pedido /api/v9/ qualquer e copie o valor do cabeçalho authorization\n\n' +
    'Token de bot:\n' +
    '1. Crie uma aplicação no Portal de Programadores do Discord\n' +
    '2. Bot → Reset Token → copie-o (só é mostrado uma vez)\n' +
    '3. Convide o bot para o seu servidor com o OAuth2 URL Generator\n\n' +
    'A extensão de navegador do Quillbox guia-o passo a passo: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'O meu token está seguro?',
  'help.faq.token-safety.a':
    'Um token equivale às suas credenciais de início de sessão — nunca o partilhe com ninguém.\n\n' +
    'Esta aplicação nunca envia o seu token para nenhum servidor que não seja o do Discord. Pode desativar «Memorizar token» em Definições → Conta do Discord para que a credencial só exista durante a sessão atual.\n\n' +
    'Se achar que o seu token foi divulgado, remova imediatamente a autorização em Discord → Definições → Dispositivos.',
  'help.faq.output-path.q': 'O que significam %C e %G no caminho de saída?',
  'help.faq.output-path.a':
    'São variáveis do modelo de caminho, substituídas pelos valores reais no momento da exportação:\n\n' +
    '%C nome do canal       %c ID do canal         %T nome categoria     %t ID categoria\n' +
    '%G nome do servidor    %g ID do servidor      %P pos. categoria     %p pos. do canal\n' +
    '%a data de início      %b data de fim         %d hoje               %% % literal\n\n' +
    'Ao exportar vários canais, o caminho tem de ser uma pasta (sem extensão — a aplicação gera o nome do ficheiro) ou conter uma variável por canal como %C — caso contrário, todos os canais escrevem no mesmo ficheiro e substituem-se uns aos outros.',
  'help.faq.format.q': 'Que formatos de exportação são suportados?',
  'help.faq.format.a':
    'Cinco formatos, exatamente os mesmos do Logwright:\n\n' +
    'Text           texto simples, ideal para uma leitura rápida\n' +
    'HTML (Dark)    página web com tema escuro e apresentação de Markdown\n' +
    'HTML (Light)   página web com tema claro\n' +
    'CSV            uma tabela, prática para o Excel / Numbers\n' +
    'JSON           dados estruturados, ideais para processamento posterior\n\n' +
    'O HTML exportado abre diretamente num navegador, com as imagens e os emojis apresentados na página ou como ligações.',
  'help.faq.troubleshoot.q': 'E se uma exportação falhar?',
  'help.faq.troubleshoot.a':
    'Verifique estes pontos por ordem:\n\n' +
    '1. O token expirou? Copie um novo\n' +
    '2. A conta tem permissão para ler o canal? Um token de bot tem de ser convidado e receber acesso\n' +
    '3. O intervalo de tempo faz sentido? A hora de fim tem de ser posterior à de início\n' +
    '4. Há espaço em disco suficiente? A transferência de multimédia ocupa muito espaço\n\n' +
    'Se continuar a falhar, clique em «Copiar diagnóstico» em Definições → Avançado e envie-nos o resultado.',
  // help.token
  'help.token.title': 'Obter o seu token do Discord',
  'help.token.desc':
    'Os tokens de utilizador e os tokens de bot obtêm-se de formas completamente diferentes — escolha o que precisa. Não quer lidar com tokens? A extensão de navegador exporta sem nenhum.',
  'help.token.user.title': 'Token de utilizador',
  'help.token.user.step1': 'Abra a aplicação web do Discord no navegador e inicie sessão',
  'help.token.user.step2': 'Prima F12 → separador Network → recarregue a página',
  'help.token.user.step3':
    'Copie o cabeçalho authorization de um pedido /api/v9/ qualquer e cole-o na caixa de diálogo da conta',
  'help.token.bot.title': 'Token de bot',
  'help.token.bot.step1': 'Crie uma aplicação no Portal de Programadores do Discord',
  'help.token.bot.step2': 'Bot → Reset Token → copie-o (só é mostrado uma vez)',
  'help.token.bot.step3': 'Convide o bot para o seu servidor e depois cole o token na caixa de diálogo da conta',
  'help.token.btn': 'Exportar sem token (extensão de navegador)',
  'help.token.note':
    'A extensão de navegador não precisa de token: lê o separador do Discord em que já tem sessão iniciada e exporta tudo localmente.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Primeiros passos',
  'help.start.desc': 'Três passos para a sua primeira exportação.',
  'help.start.step1': 'Ligue a sua conta',
  'help.start.step1d': 'Clique no botão da conta no canto superior direito e cole o seu token do Discord',
  'help.start.step2': 'Escolha os canais',
  'help.start.step2d':
    'Clique no cartão de canais no Início, escolha um servidor e marque os canais; o intervalo de tempo tem opções predefinidas',
  'help.start.step3': 'Exporte',
  'help.start.step3d':
    'Confirme a localização de saída e o formato e clique em Exportar. Logo a seguir pode mostrar o ficheiro.',
  'help.start.link1': 'Como ligar?',
  'help.start.link2': 'Variáveis de caminho',
  'help.start.link3': 'Comparação de formatos',
  // help.more
  'help.more.title': 'Precisa de mais ajuda?',
  'help.more.desc': 'Encontrou um erro ou quer uma funcionalidade? Diga-nos.',
  'help.more.settings': 'Abrir as definições para resolver problemas',
  'help.more.site': 'Visitar o site do Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — Criadores de ferramentas profissionais para Discord. 👉 Mais ferramentas',
  // app
  'app.autoConnect.failed': 'A ligação automática falhou: {error}',
  // settings.diag
  'settings.diag.failed': 'A verificação falhou',
  'settings.diag.tokenUnset': '(não definido)',
  'settings.diag.rangeUnlimited': 'ilimitado',
  // update
  'update.available': 'A versão {version} está disponível',
  'update.install': 'Atualizar',
  'update.downloading': 'A transferir a atualização…',
  'update.none': 'Tem a versão mais recente',
  'update.checking': 'A procurar atualizações…',
  'update.failed': 'A atualização falhou',
  'update.checkFailed': 'Não foi possível procurar atualizações: {reason}',
  'update.installedRestartLater': 'Atualização instalada — reinicie a aplicação quando a exportação terminar',
  'update.packageManager': 'Instalado pelo gestor de pacotes do sistema — atualize o Quillbox através dele',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys.
  'account.emptyToken': 'Introduza um token.',
  'listing.serverUnreachable': 'Não é possível ler o servidor {id}: {message}',
  'listing.directMessagesUnreachable': 'Não é possível ler as mensagens diretas: {message}',
  'status.invalidToken': 'O token é inválido ou expirou.',
  'status.noAccess': 'Sem acesso a este recurso.',
  'status.notFound': 'Não encontrado.',
  'status.rateLimited': 'Demasiados pedidos: limite de taxa atingido.',
  'status.serviceError': 'Erro do serviço Discord ({status}).',
  'status.requestFailedWithDetail': 'O pedido falhou: {detail}',
  'status.requestFailed': 'O pedido falhou ({status}).',
  'discovery.channelUnreachable': 'Não é possível ler o canal {id}: {message}',
  'discovery.categoryOutsideServer': 'A categoria {id} não pertence a um servidor e não pode ser expandida',
  'discovery.categoryWithoutChannels': 'A categoria {name} não tem nenhum canal exportável',
  'discovery.forumNotExportable':
    'O fórum {name} não pode ser exportado diretamente (ative a inclusão de tópicos para exportar as respetivas publicações)',
  'discovery.notAnId': '“{text}” não é um ID de canal e foi ignorado',
  'run.nothingToExport': 'Nenhum canal para exportar.',
  'run.channelWithoutMessages': '{channel}: sem mensagens',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'A exportar {channel}',
  'run.retrying': 'ligação perdida, nova tentativa {attempt}/{max}',
  'run.retryingServerError': 'erro do serviço, nova tentativa {attempt}/{max}',
  'run.rateLimited': 'limite de taxa atingido, a aguardar {seconds} s',
  'run.engineReturnedNothing': 'A exportação falhou: o motor não devolveu nada',
  'run.outputPathMissing': 'Defina primeiro um caminho de saída.',
  'run.outputPathOverwrites':
    'Ao exportar vários canais, o caminho de saída tem de ser uma pasta ou conter uma variável de canal como %C; caso contrário, os canais substituem-se uns aos outros.',
  'run.mediaDownloadsFailed': {
    one: 'Não foi possível transferir {count} ficheiro de multimédia; a ligação aponta para a versão online: {files}',
    many: 'Não foi possível transferir {count} de ficheiros de multimédia; as ligações apontam para a versão online: {files}',
    other:
      'Não foi possível transferir {count} ficheiros de multimédia; as ligações apontam para a versão online: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: 'Não foi possível transferir {count} ficheiro de multimédia; a ligação aponta para a versão online: {files} e mais {more}',
    many: 'Não foi possível transferir {count} de ficheiros de multimédia; as ligações apontam para a versão online: {files} e mais {more}',
    other:
      'Não foi possível transferir {count} ficheiros de multimédia; as ligações apontam para a versão online: {files} e mais {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: falha em {count} consulta; nomes de membros, cores de cargos, utilizadores de reações ou convites podem estar em falta',
    many: '{channel}: falha em {count} de consultas; nomes de membros, cores de cargos, utilizadores de reações ou convites podem estar em falta',
    other:
      '{channel}: falha em {count} consultas; nomes de membros, cores de cargos, utilizadores de reações ou convites podem estar em falta',
  },
  'run.recordsSkipped': {
    one: '{channel}: {count} registo ignorado por não ser mensagem (ou não ter id)',
    many: '{channel}: {count} de registos ignorados por não serem mensagens (ou não terem id)',
    other: '{channel}: {count} registos ignorados por não serem mensagens (ou não terem id)',
  },
  'run.outputPathShared': '{channel}: outro canal desta exportação resulta no mesmo ficheiro; este é escrito em {path}',
  'run.outputRenamed':
    '{channel}: já existe um ficheiro com esse nome, que é mantido; esta exportação é escrita em {path}',
  'run.upToDate': '{channel}: atualizado, nada de novo',
  'run.archiveMismatch':
    'o arquivo desta pasta foi escrito com {option} {archived}, mas esta exportação pede {asked}; use as mesmas opções ou exporte para outra pasta para começar um novo arquivo',
  'run.archiveBusy': 'Outra exportação está a atualizar o arquivo em {path}; tente novamente quando terminar',
  'run.archiveUnreadable': 'Não é possível ler o registo do arquivo {path}: {message}',
  'run.archiveNeedsFolder': 'Para atualizar um arquivo, o caminho de saída tem de ser uma pasta ou um modelo',
  'run.archiveForwardOnly': 'Um arquivo é atualizado a partir da mensagem mais antiga: desative a ordem inversa',
  'job.timeError': 'Erro de hora na exportação.',
  'job.endBeforeStart': 'A hora de fim tem de ser posterior à hora de início.',
  'job.tokenRefused': 'O token de autenticação é inválido.',
  'job.channelAccessMissing': 'Sem acesso a este canal.',
  'job.channelNotFound': 'Não foi encontrado nenhum canal com o ID indicado.',
  'job.channelInfoFailed': 'Falha ao obter as informações do canal',
  'job.apiError': 'Erro da API do Discord: {status}',
  'job.pagingStalled': 'As páginas de mensagens não avançaram: o serviço repetiu uma página ou recuou.',
  'job.exportFailed': 'A exportação falhou',
  'job.exportFailedWithReason': 'A exportação falhou: {reason}',
  'job.exportCancelled': 'Exportação cancelada.',
  'job.filterInvalid': 'Expressão de filtro inválida: {message}',
  'filter.unparsable': 'A expressão de filtro não pode ser lida a partir daqui: {message}',
  'file.createFolderFailed': 'Não é possível criar a pasta ({path}): {message}',
  'file.writeFailed': 'Não é possível escrever o ficheiro ({path}): {message}',
  'file.downloadFailedStatus': 'A transferência falhou: HTTP {status}',
  'request.refusedHost': 'Pedido recusado, o anfitrião não é permitido: {url}',
  'request.badMethod': 'Método HTTP inválido',
  'request.sendFailed': 'O pedido de rede falhou: {message}',
  'request.bodyReadFailed': 'A leitura da resposta falhou: {message}',
  'request.bodyUndecodable': 'Não é possível descodificar o corpo do pedido: {message}',
  'request.clientFailed': 'Não é possível configurar o cliente HTTP: {message}',
  'request.proxyUnreachable': 'Não é possível chegar ao proxy {proxy}: {message}',
  'request.proxyRefused': 'O proxy {proxy} recusou o pedido: {message}',
  'request.proxyCredentials': 'O proxy {proxy} pede outras credenciais: {message}',
  'diag.reachable': 'acessível (HTTP {status})',
  'diag.timedOut': 'tempo limite esgotado (rede inacessível)',
  'diag.refused': 'ligação recusada (rede inacessível)',
  'file.writeRefusedNul': 'Não é possível escrever o ficheiro: o caminho contém um carácter NUL',
  'file.pathRefusedNul': 'Caminho inválido: contém um carácter NUL',
  'file.listRefusedNul': 'Não é possível ler a pasta: o caminho contém um carácter NUL',
  'file.pathNotAbsolute': 'Não é um caminho absoluto: {path}',
  'file.listFailed': 'Não é possível ler a pasta ({path}): {message}',
  'file.downloadFailed': 'A transferência falhou ({url}): {message}',
  'file.downloadReadFailed': 'Não é possível ler a transferência ({url}): {message}',
  'file.downloadFailedHttp': 'A transferência falhou ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Não é possível abrir a pasta: {message}',
  'file.pickerTitle': 'Escolher onde guardar',
  'file.pickerFailed': 'Não é possível abrir o seletor de ficheiros: {message}',
  'settingsFile.readFailed': 'Não é possível ler as definições: {message}',
  'settingsFile.parseFailed': 'Não é possível interpretar as definições: {message}',
  'settingsFile.writeFailed': 'Não é possível escrever as definições: {message}',
  'settingsFile.createFolderFailed': 'Não é possível criar a pasta das definições: {message}',
  'command.notFound': 'comando {name} não encontrado',
  'command.argsNotMap': 'argumentos inválidos para o comando `{name}`: tipo inválido: {kind}, esperava-se um objeto',
  'command.argMissing':
    'argumento `{key}` inválido para o comando `{name}`: falta ao comando {name} a chave obrigatória {key}',
  'command.argWrongType':
    'argumento `{key}` inválido para o comando `{name}`: tipo inválido: {kind}, esperava-se {expected}',
  'command.argInvalid': 'argumento `{key}` inválido para o comando `{name}`: {problem}',
  'command.failed': 'o comando {name} falhou',
  'command.invalidCall': 'chamada inválida: {message}',
  'command.callNotText': 'chamada inválida: a mensagem tem de ser o texto JSON de uma chamada',
  'command.noName': 'chamada inválida: sem nome de comando',
  'window.closing': 'a janela está a fechar',
  'window.noPanel': 'nenhuma janela onde mostrar o painel',
  'serve.cannotListen': 'não é possível escutar em 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'nenhuma exportação {id} desta página',
  'engine.noAccount': 'nenhuma conta ligada nesta página',
  'engine.unknownTokenType': 'tipo de token desconhecido «{type}»',
  'engine.invalidRequest': 'pedido de exportação inválido: {reason}',
  'updater.checkFailed': 'a procura de atualizações falhou: {message}',
  'updater.failed': 'a atualização falhou: {message}',
  'updater.notFound': 'não foi encontrada nenhuma atualização {version}',
  'updater.relaunchFailed': 'o reinício falhou',
  'updater.notWebAddress': 'não é um endereço web: {url}',
  description: '{description}',
};

export default pt;
