// Brazilian Portuguese.
import type { Messages } from './en';

const pt_BR: Messages = {
  // common
  'common.cancel': 'Cancelar',
  'common.close': 'Fechar',
  'common.browse': 'Procurar…',
  'common.edit': 'Editar →',
  'common.browseFailed': 'Não foi possível abrir o seletor de arquivos',
  'common.exportFailed': 'Falha na exportação',
  'common.pickOutputFile': 'Escolher arquivo de saída',
  'common.pickAssetsDir': 'Escolher pasta de mídia',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': 'Escolher pasta de saída',
  'common.browseFailedWhy': 'Não foi possível abrir o seletor de arquivos: {reason}. Digite o caminho no campo.',
  // nav
  'nav.home': 'Início',
  'nav.help': 'Ajuda',
  'nav.settings': 'Configurações',
  'nav.main': 'Navegação principal',
  // header
  'header.account': 'Conta: {value}',
  'header.account.title': 'Gerenciar conta',
  'header.account.connected': 'Não conectado',
  'header.account.name': 'conta',
  'header.help': 'Ajuda',
  // home.empty
  'home.empty.title': 'Não conectado ao Discord',
  'home.empty.action': 'Conectar conta',
  'home.empty.desc':
    'Clique no botão da conta no canto superior direito e cole seu token para se conectar e começar a exportar.',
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
  'home.range.endDate': 'Data de término',
  'home.range.endTime': 'Hora de término',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 Local de saída',
  'home.output.vars': 'Variáveis de modelo',
  'home.output.vars.title': 'Mostrar as variáveis do modelo de caminho',
  'home.output.path': 'Caminho de saída',
  'home.output.remember': 'Lembrar',
  'home.output.modeDir': 'Modo pasta: cada canal é salvo em um arquivo próprio, com nome automático.',
  'home.output.modeFile': 'Modo arquivo: o caminho é usado como está; %C / %G são substituídos para cada canal.',
  'home.output.update': 'Atualizar o acervo desta pasta',
  'home.output.updateHint':
    'Exporta só as mensagens posteriores à última que já está nesta pasta, em arquivos novos ao lado dos anteriores. Mensagens editadas ou excluídas depois de arquivadas ficam como estavam.',
  'home.output.vars.hint': 'Clique em uma variável para inseri-la no cursor',
  'home.output.vars.collapse': 'Recolher',
  'home.output.vars.ruleTitle': 'Regra',
  'home.output.vars.rule':
    'Ao exportar vários canais, o caminho pode ser uma <strong>pasta</strong> (sem extensão — o app gera o nome do arquivo) ou conter variáveis como <strong>%C</strong> (um arquivo por canal). Com um nome de arquivo fixo sem variáveis, os canais vão se sobrescrever.',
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
  'home.output.var.endDate': 'Data de término',
  'home.output.var.literal': '% literal',
  // home.format
  'home.format.label': '📄 Formato',
  'home.format.group': 'Formato de exportação',
  // home.export
  'home.export.button': 'Exportar',
  'home.export.running': 'Exportando…',
  'home.export.needAccount': 'Conecte sua conta do Discord primeiro',
  'home.export.needChannel': 'Escolha os canais a exportar primeiro',
  'home.export.done': {
    one: '✓ Exportação concluída · {count} mensagem gravada',
    many: '✓ Exportação concluída · {count} de mensagens gravadas',
    other: '✓ Exportação concluída · {count} mensagens gravadas',
  },
  'home.export.cancelledDone': {
    one: '⏹ Exportação cancelada · {count} mensagem gravada',
    many: '⏹ Exportação cancelada · {count} de mensagens gravadas',
    other: '⏹ Exportação cancelada · {count} mensagens gravadas',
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
  'home.export.progress': 'Exportando',
  'home.export.cancel': 'Cancelar exportação',
  'home.export.cancelling': 'Cancelando…',
  'home.export.wait.rateLimit': 'aguardando o limite de taxa do serviço · {seconds} s',
  'home.export.wait.serverError': 'erro do serviço, tentando de novo {attempt}/{max} · {seconds} s',
  'home.export.wait.lostConnection': 'conexão perdida, tentando de novo {attempt}/{max} · {seconds} s',
  'home.export.running.channels': 'Canais em exportação',
  'home.export.notWritten': 'Não gravados: {channels}',
  // home.toast
  'home.toast.connectFirst': 'Conecte sua conta do Discord primeiro',
  'home.toast.badRange': 'Formato de intervalo de tempo inválido',
  'home.toast.cannotOpenFolder': 'Não foi possível abrir a pasta',
  'home.toast.cannotLocate': 'Não foi possível mostrar o arquivo',
  'home.toast.cannotLocateWhy': 'Não foi possível mostrar o arquivo: {reason}. Abra-o você mesmo pelo caminho exibido.',
  'home.toast.cannotOpenFolderWhy': 'Não foi possível abrir a pasta: {reason}. Abra-a você mesmo pelo caminho exibido.',
  'home.toast.pathFixed': 'Nome de arquivo fixo sem variáveis — os canais vão se sobrescrever',
  'home.toast.range.startDate': 'A data de início deve estar no formato YYYY/MM/DD',
  'home.toast.range.endDate': 'A data de término deve estar no formato YYYY/MM/DD',
  'home.toast.range.startTime': 'A hora de início deve estar no formato HH:mm:ss',
  'home.toast.range.endTime': 'A hora de término deve estar no formato HH:mm:ss',
  'home.toast.range.missingEnd': 'Preencha a hora de término',
  'home.toast.range.startAfterEnd': 'A hora de início não pode ser posterior à hora de término',
  'home.toast.channelsFailed': {
    one: 'Falha ao exportar {count} canal',
    many: 'Falha ao exportar {count} de canais',
    other: 'Falha ao exportar {count} canais',
  },
  'home.toast.done': {
    one: 'Exportação concluída: {count} arquivo',
    many: 'Exportação concluída: {count} de arquivos',
    other: 'Exportação concluída: {count} arquivos',
  },
  'home.toast.cancelled': 'Exportação cancelada: os arquivos dos canais concluídos são mantidos',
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
  'home.adv.assets': 'Baixar mídia',
  'home.adv.reuse': 'Reutilizar mídia',
  'home.adv.locale': 'Localidade {value}',
  'home.adv.utc': 'Normalização UTC',
  'home.adv.thread': 'Tópicos {value}',
  'home.adv.assetsDir': 'Pasta de mídia personalizada',
  'home.adv.none': 'Nenhum',
  // account
  'account.title': 'Conta do Discord',
  'account.tab.user': 'Token de usuário',
  'account.tab.bot': 'Token de bot',
  'account.token.placeholder': 'Cole o token',
  'account.token.hint.user':
    'Um token de usuário pode ler todos os servidores em que você entrou (sujeito aos Termos de Serviço do Discord).',
  'account.token.hint.bot':
    'Um token de bot só pode ler os servidores para os quais foi autorizado pelo administrador do servidor.',
  'account.token.help.title': 'Não sabe como obter um token?',
  'account.token.user.steps':
    '<b>Token de usuário</b>\n' +
    '1. Abra o <a href="https://discord.com/app">app web do Discord</a> no navegador e faça login\n' +
    '2. Pressione <b>F12</b>, vá para a aba <b>Network</b> (Rede) e recarregue a página\n' +
    '3. Clique em qualquer requisição para <code>/api/v9/…</code>, abra <b>Request Headers</b> (cabeçalhos da requisição) e copie o valor de <code>authorization</code>',
  'account.token.bot.steps':
    '<b>Token de bot</b>\n' +
    '1. Abra o <a href="https://discord.com/developers/applications">Portal do Desenvolvedor do Discord</a> e crie ou escolha um aplicativo\n' +
    '2. Vá em <b>Bot</b> → <b>Reset Token</b> e copie o token (ele só é mostrado uma vez)\n' +
    '3. Ative <b>Message Content Intent</b> e depois convide o bot com o <b>OAuth2 URL Generator</b> (escopo <code>bot</code>; permissões View Channels e Read Message History)',
  'account.token.help.desc':
    'A extensão de navegador do Quillbox não precisa de token: ela exporta direto da aba do Discord em que você está conectado, tudo no seu computador.',
  'account.token.help.btn': 'Exportar sem token (extensão de navegador)',
  'account.error.empty': 'Digite um token',
  'account.error.invalid': 'Token inválido',
  'account.ok.connected': 'Conectado: {name}',
  'account.ok.disconnected': 'Desconectado',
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
  'account.connected.disconnect': 'Desconectar',
  'account.connect': 'Conectar',
  'account.connecting': 'Conectando…',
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
  'drawer.step1.noMatch': 'Nenhum servidor encontrado',
  'drawer.step1.empty': 'Nenhum servidor disponível',
  'drawer.step1.channelCount': {
    one: '{count} canal',
    many: '{count} de canais',
    other: '{count} canais',
  },
  'drawer.step1.tip': 'Escolha primeiro um servidor e depois os canais dele.',
  'drawer.step1.done': 'Concluir ({count})',
  'drawer.step2.back': 'Voltar à lista de servidores',
  'drawer.step2.title': 'Canais',
  'drawer.step2.selected': {
    one: '{count} selecionado',
    many: '{count} selecionados',
    other: '{count} selecionados',
  },
  'drawer.step2.search': 'Pesquisar canais…',
  'drawer.step2.noMatch': 'Nenhum canal encontrado',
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
  'date.nextMonth': 'Próximo mês',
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
  'date.label.endTime': 'Hora de término',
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
    'O token é usado para ler canais e mensagens. Você decide se ele fica salvo neste computador.',
  'settings.account.status': 'Status da conexão',
  'settings.account.connected': '● Conectado · {name}',
  'settings.account.disconnected': '○ Não conectado',
  'settings.account.tokenType': 'Tipo de token',
  'settings.account.tokenType.hint.user': 'Pode ler todos os servidores em que você entrou',
  'settings.account.tokenType.hint.bot': 'Só pode ler os servidores autorizados',
  'settings.account.remember': 'Lembrar token',
  'settings.account.remember.hint': 'Desativado, ele só é mantido durante esta sessão',
  'settings.account.actions': 'Ações',
  'settings.account.change': 'Trocar de conta',
  'settings.account.clear': 'Limpar credenciais',
  'settings.account.cleared': 'Credenciais locais apagadas',
  // settings.export
  'settings.export.title': 'Configurações de exportação',
  'settings.export.desc':
    'Correspondem às opções de linha de comando do Logwright. No Início você troca rapidamente de canal, tempo e formato; o resto fica aqui.',
  // settings.scope
  'settings.scope.title': 'Escopo',
  'settings.scope.desc': 'Escolha os canais e tópicos a exportar',
  'settings.scope.label': 'Escopo da exportação',
  'settings.scope.hint':
    'Clique no cartão de canais no Início, escolha um servidor e depois os canais dele. A quantidade aparece aqui.',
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
  'settings.output.path': 'Caminho de saída padrão',
  'settings.output.path.hint':
    'Caminho do arquivo ou da pasta de saída. Se for uma pasta, os nomes dos arquivos são gerados automaticamente. Variáveis de modelo:',
  'settings.output.partition': 'Divisão',
  'settings.output.partition.none': 'Nenhuma',
  'settings.output.partition.count': 'Por número de mensagens',
  'settings.output.partition.size': 'Por tamanho de arquivo',
  'settings.output.partition.hint': 'Para tamanho, use unidades como 10mb / 500kb; para quantidade, um número simples.',
  'settings.output.format': 'Formato padrão',
  'settings.output.format.hint':
    'Mudar o formato no Início substitui este padrão; na próxima abertura ele volta a valer.',
  // settings.filter
  'settings.filter.title': 'Filtro',
  'settings.filter.desc': 'Filtragem e ordem das mensagens',
  'settings.filter.label': 'Filtro de mensagens',
  'settings.filter.placeholder': 'Vazio = sem filtro',
  'settings.filter.hint':
    'Usa a sintaxe do filtro de mensagens do Logwright: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code> e <code>has:</code>, em que <code>has:</code> aceita link, embed, file, video, image, sound, pin ou invite.',
  'settings.filter.cheat': 'Guia rápido',
  'settings.filter.cheat1': 'Só imagens de uma pessoa',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': 'Excluir bots',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': 'Com anexo ou link',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': 'Agrupamento',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': 'Frase exata',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': 'Ordem inversa',
  'settings.filter.reverse.hint': 'Mais recentes primeiro',
  'settings.filter.markdown': 'Formatar como Markdown',
  // settings.media
  'settings.media.title': 'Mídia',
  'settings.media.desc': 'Download e reutilização de anexos',
  'settings.media.download': 'Baixar mídia',
  'settings.media.download.hint': 'Imagens e anexos das conversas são baixados localmente',
  'settings.media.reuse': 'Reutilizar mídia',
  'settings.media.dir': 'Pasta de mídia',
  'settings.media.dir.placeholder': 'Vazio = derivada do caminho de saída',
  'settings.media.reuse.hint.on': 'Arquivos já baixados não são solicitados novamente',
  'settings.media.reuse.hint.off': 'Ative "Baixar mídia" primeiro',
  'settings.media.reuse.needDownload': 'Ative "Baixar mídia" primeiro',
  // settings.ui
  'settings.ui.title': 'Interface e aparência',
  'settings.ui.desc': 'Configurações só de exibição; não afetam o conteúdo exportado.',
  'settings.ui.theme': 'Tema',
  'settings.ui.theme.light': 'Claro',
  'settings.ui.theme.dark': 'Escuro',
  'settings.ui.theme.system': 'Seguir o sistema',
  'settings.ui.language': 'Idioma da interface',
  'settings.ui.language.system': 'Seguir o sistema',
  'settings.ui.language.hint':
    'Acompanha o idioma do sistema sempre que ele muda; se não for possível determiná-lo, usa inglês.',
  // settings.content
  'settings.content.title': 'Conteúdo e fuso horário',
  'settings.content.desc':
    'Define como horários e conteúdo aparecem nos arquivos exportados, independentemente do idioma da interface.',
  'settings.content.locale': 'Localidade',
  'settings.content.locale.system': 'Seguir o sistema',
  'settings.content.locale.hint': 'Define o formato de datas e números nos arquivos exportados',
  'settings.content.utc': 'Normalização UTC',
  'settings.content.utc.hint': 'Converter todos os horários para UTC',
  'settings.content.thread': 'Inclusão de tópicos',
  'settings.content.thread.none': 'Nenhum',
  'settings.content.thread.active': 'Só ativos',
  'settings.content.thread.all': 'Todos',
  'settings.content.thread.hint':
    'Tópicos exigem requisições de API extras e são mais lentos; os tópicos de canais de fórum são buscados separadamente',
  // settings.network
  'settings.network.title': 'Rede e simultaneidade',
  'settings.network.desc':
    'Controla a taxa de requisições e o paralelismo — valores altos demais podem acionar os limites de taxa do Discord.',
  'settings.network.rate': 'Estratégia de limite de taxa',
  'settings.network.rate.optimal': 'Padrão',
  'settings.network.rate.optimal.hint':
    'Respeita todos os cabeçalhos de limite de taxa que o Discord retorna (mais seguro, padrão)',
  'settings.network.rate.burst': 'Flexível',
  'settings.network.rate.burst.hint':
    'Só respeita limites consultivos para tokens de usuário; tokens de bot rodam sem restrição (429 ainda é repetido)',
  'settings.network.rate.disabled': 'Agressiva',
  'settings.network.rate.disabled.hint': 'Ignora totalmente os limites de taxa — mais rápido, mas pode gerar 429',
  'settings.network.parallel': 'Canais em paralelo',
  'settings.network.parallel.hint': 'Quantos canais são exportados ao mesmo tempo, de 1 a 16',
  'settings.network.proxy': 'Proxy',
  'settings.network.proxy.system': 'Sistema',
  'settings.network.proxy.none': 'Nenhum',
  'settings.network.proxy.custom': 'Personalizado',
  'settings.network.proxy.hint.system':
    'Usa as configurações de proxy da área de trabalho, ou as variáveis de ambiente http_proxy e https_proxy',
  'settings.network.proxy.hint.none': 'Conecta diretamente, sem proxy',
  'settings.network.proxy.hint.custom': 'Todas as solicitações passam por este proxy; o HTTPS o atravessa como túnel',
  'settings.network.proxy.address': 'Endereço do proxy',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// ou socks5h:// (o proxy resolve os nomes de host), depois host:porta',
  'settings.network.proxy.invalid':
    'Não é um endereço de proxy: comece com http://, https://, socks5:// ou socks5h:// e informe um host',
  'settings.network.proxy.username': 'Nome de usuário',
  'settings.network.proxy.password': 'Senha',
  'settings.network.proxy.credentials.hint':
    'Opcional. A senha fica no chaveiro do sistema, nunca no arquivo de configurações',
  // settings.advanced
  'settings.advanced.title': 'Avançado',
  'settings.advanced.desc': 'Diagnóstico e informações.',
  'settings.advanced.summary': 'Opções avançadas ativas',
  'settings.advanced.diagnostics': 'Diagnóstico de rede',
  'settings.advanced.check': 'Verificar conectividade',
  'settings.advanced.checking': 'Verificando…',
  'settings.advanced.logs': 'Abrir pasta de logs',
  'settings.advanced.copy': 'Copiar diagnóstico',
  'settings.advanced.copied': 'Diagnóstico copiado para a área de transferência',
  'settings.advanced.copyFailed': 'Falha ao copiar',
  'settings.advanced.connResult': 'Resultados de conectividade',
  'settings.advanced.connNote':
    'Se um item do Discord mostrar “rede inacessível”, este computador não consegue acessar o Discord (proxy / firewall / bloqueio regional) — não é um problema do app.',
  'settings.advanced.viaProxy': 'via {proxy}',
  // settings.about
  'settings.about.title': 'Sobre',
  'settings.about.desc': 'Informações da versão e como obter a mais recente.',
  'settings.about.version': 'Versão atual',
  'settings.about.download': 'Obter a versão mais recente',
  'settings.about.download.btn': 'Ir para a página de download',
  'settings.about.download.hint':
    'Se a atualização automática não estiver disponível, baixe a versão mais recente na página de download',
  'settings.about.downloadFailed': 'Não foi possível abrir a página de download',
  'settings.about.update': 'Atualizações',
  'settings.about.update.btn': 'Verificar atualizações',
  'settings.about.update.hint': 'Verificado automaticamente ao iniciar',
  // settings.toast
  'settings.toast.cannotOpenPicker': 'Não foi possível abrir o seletor de arquivos',
  'settings.toast.cannotOpenLog': 'Não foi possível abrir a pasta de logs',
  'settings.toast.cannotOpenLogWhy':
    'Não foi possível abrir a pasta de logs: {reason}. Abra-a no seu gerenciador de arquivos.',
  // help.faq
  'help.faq.title': 'Perguntas frequentes',
  'help.faq.desc': 'Clique em uma pergunta para ver a resposta.',
  'help.faq.connect.q': 'Como conecto minha conta do Discord?',
  'help.faq.connect.a':
    'Clique no botão da conta no canto superior direito e cole seu token na janela. Tokens de usuário e tokens de bot são obtidos em lugares diferentes.\n\n' +
    'Token de usuário:\n' +
    '1. Abra o app web do Discord no navegador e faça login\n' +
    '2. Pressione F12 → aba Network → recarregue a página\n' +
    '3. Encontre qualquer requisição /api/v9/ e copie o valor do cabeçalho authorization\n\n' +
    'Token de bot:\n' +
    '1. Crie um aplicativo no Portal do Desenvolvedor do Discord\n' +
    '2. Bot → Reset Token → copie-o (mostrado só uma vez)\n' +
    '3. Convide o bot para seu servidor com o OAuth2 URL Generator\n\n' +
    'A extensão de navegador do Quillbox guia você pelo processo: https://quillbox.app/extension',
  'help.faq.token-safety.q': 'Meu token está seguro?',
  'help.faq.token-safety.a':
    'Um token é, na prática, sua credencial de login — nunca o compartilhe com ninguém.\n\n' +
    'Este app nunca envia seu token a nenhum servidor além do Discord. Você pode desativar "Lembrar token" em Configurações → Conta do Discord para que a credencial valha só durante a sessão atual.\n\n' +
    'Se achar que seu token vazou, remova a autorização imediatamente em Discord → Configurações → Dispositivos.',
  'help.faq.output-path.q': 'O que significam %C e %G no caminho de saída?',
  'help.faq.output-path.a':
    'São variáveis do modelo de caminho, substituídas pelos valores reais na exportação:\n\n' +
    '%C nome do canal       %c ID do canal         %T nome categoria     %t ID categoria\n' +
    '%G nome do servidor    %g ID do servidor      %P pos. categoria     %p pos. do canal\n' +
    '%a data de início      %b data de término     %d hoje               %% % literal\n\n' +
    'Ao exportar vários canais, o caminho deve ser uma pasta (sem extensão — o app gera o nome do arquivo) ou conter uma variável por canal como %C — caso contrário, todos os canais gravam no mesmo arquivo e se sobrescrevem.',
  'help.faq.format.q': 'Quais formatos de exportação são suportados?',
  'help.faq.format.a':
    'Cinco formatos, exatamente os mesmos do Logwright:\n\n' +
    'Text           texto simples, ótimo para leitura rápida\n' +
    'HTML (Dark)    página web com tema escuro e renderização de Markdown\n' +
    'HTML (Light)   página web com tema claro\n' +
    'CSV            uma tabela, prática para Excel / Numbers\n' +
    'JSON           dados estruturados, ideais para processamento posterior\n\n' +
    'O HTML exportado abre direto no navegador, com imagens e emojis exibidos na página ou como links.',
  'help.faq.troubleshoot.q': 'E se uma exportação falhar?',
  'help.faq.troubleshoot.a':
    'Verifique estes pontos na ordem:\n\n' +
    '1. O token expirou? Copie um novo\n' +
    '2. A conta tem permissão para ler o canal? Um token de bot precisa ser convidado e receber acesso\n' +
    '3. O intervalo de tempo faz sentido? A hora de término deve ser posterior à de início\n' +
    '4. Há espaço em disco suficiente? O download de mídia ocupa bastante espaço\n\n' +
    'Se ainda falhar, clique em "Copiar diagnóstico" em Configurações → Avançado e nos envie o resultado.',
  // help.token
  'help.token.title': 'Obtenha seu token do Discord',
  'help.token.desc':
    'Tokens de usuário e tokens de bot são obtidos de formas totalmente diferentes — escolha o que você precisa. Não quer lidar com tokens? A extensão de navegador exporta sem nenhum.',
  'help.token.user.title': 'Token de usuário',
  'help.token.user.step1': 'Abra o app web do Discord no navegador e faça login',
  'help.token.user.step2': 'Pressione F12 → aba Network → recarregue a página',
  'help.token.user.step3':
    'Copie o cabeçalho authorization de qualquer requisição /api/v9/ e cole-o na janela da conta',
  'help.token.bot.title': 'Token de bot',
  'help.token.bot.step1': 'Crie um aplicativo no Portal do Desenvolvedor do Discord',
  'help.token.bot.step2': 'Bot → Reset Token → copie-o (mostrado só uma vez)',
  'help.token.bot.step3': 'Convide o bot para seu servidor e cole o token na janela da conta',
  'help.token.btn': 'Exportar sem token (extensão de navegador)',
  'help.token.note':
    'A extensão de navegador não precisa de token: ela lê a aba do Discord em que você já está conectado e exporta tudo localmente.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': 'Primeiros passos',
  'help.start.desc': 'Três passos para sua primeira exportação.',
  'help.start.step1': 'Conecte sua conta',
  'help.start.step1d': 'Clique no botão da conta no canto superior direito e cole seu token do Discord',
  'help.start.step2': 'Escolha os canais',
  'help.start.step2d':
    'Clique no cartão de canais no Início, escolha um servidor e marque os canais; o intervalo de tempo tem opções predefinidas',
  'help.start.step3': 'Exporte',
  'help.start.step3d':
    'Confirme o local de saída e o formato e clique em Exportar. Logo em seguida você pode mostrar o arquivo.',
  'help.start.link1': 'Como conectar?',
  'help.start.link2': 'Variáveis de caminho',
  'help.start.link3': 'Comparação de formatos',
  // help.more
  'help.more.title': 'Precisa de mais ajuda?',
  'help.more.desc': 'Encontrou um bug ou quer um recurso? Conte para a gente.',
  'help.more.settings': 'Abrir configurações para resolver problemas',
  'help.more.site': 'Visitar o site do Quillbox',
  // footer
  'footer.poweredBy': 'Quillbox — Criadores de ferramentas profissionais para Discord. 👉 Mais ferramentas',
  // app
  'app.autoConnect.failed': 'Falha na conexão automática: {error}',
  // settings.diag
  'settings.diag.failed': 'Falha na verificação',
  'settings.diag.tokenUnset': '(não definido)',
  'settings.diag.rangeUnlimited': 'ilimitado',
  // update
  'update.available': 'A versão {version} está disponível',
  'update.install': 'Atualizar',
  'update.downloading': 'Baixando atualização…',
  'update.none': 'Você está na versão mais recente',
  'update.checking': 'Verificando atualizações…',
  'update.failed': 'Falha na atualização',
  'update.checkFailed': 'Não foi possível verificar atualizações: {reason}',
  'update.installedRestartLater': 'Atualização instalada — reinicie o app quando a exportação terminar',
  'update.packageManager': 'Instalado pelo gerenciador de pacotes do sistema — atualize o Quillbox por ele',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys.
  'account.emptyToken': 'Digite um token.',
  'listing.serverUnreachable': 'Não foi possível ler o servidor {id}: {message}',
  'listing.directMessagesUnreachable': 'Não foi possível ler as mensagens diretas: {message}',
  'status.invalidToken': 'O token é inválido ou expirou.',
  'status.noAccess': 'Sem acesso a este recurso.',
  'status.notFound': 'Não encontrado.',
  'status.rateLimited': 'Requisições demais: limite de taxa atingido.',
  'status.serviceError': 'Erro no serviço do Discord ({status}).',
  'status.requestFailedWithDetail': 'Falha na requisição: {detail}',
  'status.requestFailed': 'Falha na requisição ({status}).',
  'discovery.channelUnreachable': 'Não foi possível ler o canal {id}: {message}',
  'discovery.categoryOutsideServer': 'A categoria {id} não pertence a um servidor e não pode ser expandida',
  'discovery.categoryWithoutChannels': 'A categoria {name} não tem nenhum canal exportável',
  'discovery.forumNotExportable':
    'O fórum {name} não pode ser exportado diretamente (ative a inclusão de tópicos para exportar as publicações dele)',
  'discovery.notAnId': '“{text}” não é um ID de canal e foi ignorado',
  'run.nothingToExport': 'Nenhum canal para exportar.',
  'run.channelWithoutMessages': '{channel}: nenhuma mensagem',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': 'Exportando {channel}',
  'run.retrying': 'conexão perdida, tentando novamente {attempt}/{max}',
  'run.retryingServerError': 'erro no serviço, tentando novamente {attempt}/{max}',
  'run.rateLimited': 'limite de taxa atingido, aguardando {seconds} s',
  'run.engineReturnedNothing': 'Falha na exportação: o mecanismo não retornou nada',
  'run.outputPathMissing': 'Defina um caminho de saída primeiro.',
  'run.outputPathOverwrites':
    'Ao exportar vários canais, o caminho de saída deve ser uma pasta ou conter uma variável de canal como %C; caso contrário, os canais se sobrescrevem.',
  'run.mediaDownloadsFailed': {
    one: 'Não foi possível baixar {count} arquivo de mídia; o link dele aponta para a versão on-line: {files}',
    many: 'Não foi possível baixar {count} de arquivos de mídia; os links deles apontam para a versão on-line: {files}',
    other: 'Não foi possível baixar {count} arquivos de mídia; os links deles apontam para a versão on-line: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    one: 'Não foi possível baixar {count} arquivo de mídia; o link dele aponta para a versão on-line: {files} e mais {more}',
    many: 'Não foi possível baixar {count} de arquivos de mídia; os links deles apontam para a versão on-line: {files} e mais {more}',
    other:
      'Não foi possível baixar {count} arquivos de mídia; os links deles apontam para a versão on-line: {files} e mais {more}',
  },
  'run.lookupsFailed': {
    one: '{channel}: falha em {count} consulta; nomes de membros, cores de cargos, usuários de reações ou convites podem estar faltando',
    many: '{channel}: falha em {count} de consultas; nomes de membros, cores de cargos, usuários de reações ou convites podem estar faltando',
    other:
      '{channel}: falha em {count} consultas; nomes de membros, cores de cargos, usuários de reações ou convites podem estar faltando',
  },
  'run.recordsSkipped': {
    one: '{channel}: {count} registro ignorado por não ser mensagem (ou não ter id)',
    many: '{channel}: {count} de registros ignorados por não serem mensagens (ou não terem id)',
    other: '{channel}: {count} registros ignorados por não serem mensagens (ou não terem id)',
  },
  'run.outputPathShared': '{channel}: outro canal desta exportação resulta no mesmo arquivo; este é gravado em {path}',
  'run.outputRenamed':
    '{channel}: já existe um arquivo com esse nome, que é mantido; esta exportação é gravada em {path}',
  'run.upToDate': '{channel}: atualizado, nada de novo',
  'run.archiveMismatch':
    'o acervo desta pasta foi gravado com {option} {archived}, mas esta exportação pede {asked}; use as mesmas opções ou exporte para outra pasta para começar um novo acervo',
  'run.archiveBusy': 'Outra exportação está atualizando o acervo em {path}; tente novamente quando ela terminar',
  'run.archiveUnreadable': 'Não foi possível ler o registro do acervo {path}: {message}',
  'run.archiveNeedsFolder': 'Para atualizar um acervo, o caminho de saída precisa ser uma pasta ou um modelo',
  'run.archiveForwardOnly': 'Um acervo é atualizado a partir da mensagem mais antiga: desative a ordem inversa',
  'job.timeError': 'Erro de horário na exportação.',
  'job.endBeforeStart': 'A hora de término deve ser posterior à hora de início.',
  'job.tokenRefused': 'O token de autenticação é inválido.',
  'job.channelAccessMissing': 'Sem acesso a este canal.',
  'job.channelNotFound': 'Nenhum canal encontrado com o ID informado.',
  'job.channelInfoFailed': 'Falha ao obter as informações do canal',
  'job.apiError': 'Erro da API do Discord: {status}',
  'job.pagingStalled': 'As páginas de mensagens não avançaram: o serviço repetiu uma página ou voltou atrás.',
  'job.exportFailed': 'Falha na exportação',
  'job.exportFailedWithReason': 'Falha na exportação: {reason}',
  'job.exportCancelled': 'Exportação cancelada.',
  'job.filterInvalid': 'Expressão de filtro inválida: {message}',
  'filter.unparsable': 'A expressão de filtro não pode ser lida a partir daqui: {message}',
  'file.createFolderFailed': 'Não foi possível criar a pasta ({path}): {message}',
  'file.writeFailed': 'Não foi possível gravar o arquivo ({path}): {message}',
  'file.downloadFailedStatus': 'Falha no download: HTTP {status}',
  'request.refusedHost': 'Requisição recusada, o host não é permitido: {url}',
  'request.badMethod': 'Método HTTP inválido',
  'request.sendFailed': 'Falha na requisição de rede: {message}',
  'request.bodyReadFailed': 'Falha ao ler a resposta: {message}',
  'request.bodyUndecodable': 'Não foi possível decodificar o corpo da requisição: {message}',
  'request.clientFailed': 'Não foi possível configurar o cliente HTTP: {message}',
  'request.proxyUnreachable': 'Não foi possível alcançar o proxy {proxy}: {message}',
  'request.proxyRefused': 'O proxy {proxy} recusou a solicitação: {message}',
  'request.proxyCredentials': 'O proxy {proxy} pede outras credenciais: {message}',
  'diag.reachable': 'acessível (HTTP {status})',
  'diag.timedOut': 'tempo limite esgotado (rede inacessível)',
  'diag.refused': 'conexão recusada (rede inacessível)',
  'file.writeRefusedNul': 'Não foi possível gravar o arquivo: o caminho contém um caractere NUL',
  'file.pathRefusedNul': 'Caminho inválido: contém um caractere NUL',
  'file.listRefusedNul': 'Não foi possível ler a pasta: o caminho contém um caractere NUL',
  'file.pathNotAbsolute': 'Não é um caminho absoluto: {path}',
  'file.listFailed': 'Não foi possível ler a pasta ({path}): {message}',
  'file.downloadFailed': 'Falha no download ({url}): {message}',
  'file.downloadReadFailed': 'Não foi possível ler o download ({url}): {message}',
  'file.downloadFailedHttp': 'Falha no download ({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': 'Não foi possível abrir a pasta: {message}',
  'file.pickerTitle': 'Escolher onde salvar',
  'file.pickerFailed': 'Não foi possível abrir o seletor de arquivos: {message}',
  'settingsFile.readFailed': 'Não foi possível ler as configurações: {message}',
  'settingsFile.parseFailed': 'Não foi possível interpretar as configurações: {message}',
  'settingsFile.writeFailed': 'Não foi possível gravar as configurações: {message}',
  'settingsFile.createFolderFailed': 'Não foi possível criar a pasta de configurações: {message}',
  'command.notFound': 'comando {name} não encontrado',
  'command.argsNotMap': 'argumentos inválidos para o comando `{name}`: tipo inválido: {kind}, era esperado um objeto',
  'command.argMissing':
    'argumento `{key}` inválido para o comando `{name}`: falta ao comando {name} a chave obrigatória {key}',
  'command.argWrongType':
    'argumento `{key}` inválido para o comando `{name}`: tipo inválido: {kind}, era esperado {expected}',
  'command.argInvalid': 'argumento `{key}` inválido para o comando `{name}`: {problem}',
  'command.failed': 'o comando {name} falhou',
  'command.invalidCall': 'chamada inválida: {message}',
  'command.callNotText': 'chamada inválida: a mensagem deve ser o texto JSON de uma chamada',
  'command.noName': 'chamada inválida: sem nome de comando',
  'window.closing': 'a janela está sendo fechada',
  'window.noPanel': 'nenhuma janela para mostrar o painel',
  'serve.cannotListen': 'não foi possível escutar em 127.0.0.1:{port}: {reason}',
  'engine.noExport': 'nenhuma exportação {id} desta página',
  'engine.noAccount': 'nenhuma conta conectada nesta página',
  'engine.unknownTokenType': 'tipo de token desconhecido "{type}"',
  'engine.invalidRequest': 'pedido de exportação inválido: {reason}',
  'updater.checkFailed': 'falha ao procurar atualizações: {message}',
  'updater.failed': 'falha na atualização: {message}',
  'updater.notFound': 'nenhuma atualização {version} foi encontrada',
  'updater.relaunchFailed': 'falha ao reiniciar',
  'updater.notWebAddress': 'não é um endereço da web: {url}',
  description: '{description}',
};

export default pt_BR;
