// Korean.
import type { Messages } from './en';

const ko: Messages = {
  // common
  'common.cancel': '취소',
  'common.close': '닫기',
  'common.browse': '찾아보기…',
  'common.edit': '편집 →',
  'common.browseFailed': '파일 선택 창을 열 수 없습니다',
  'common.exportFailed': '내보내기 실패',
  'common.pickOutputFile': '출력 파일 선택',
  'common.pickAssetsDir': '미디어 폴더 선택',
  'common.quoted': '“{text}”',
  'common.pickOutputFolder': '출력 폴더 선택',
  'common.browseFailedWhy': '파일 선택기를 열 수 없습니다: {reason}. 대신 입력란에 경로를 입력하세요.',
  // nav
  'nav.home': '홈',
  'nav.help': '도움말',
  'nav.settings': '설정',
  'nav.main': '주 메뉴',
  // header
  'header.account': '계정: {value}',
  'header.account.title': '계정 관리',
  'header.account.connected': '연결되지 않음',
  'header.account.name': '계정',
  'header.help': '도움말',
  // home.empty
  'home.empty.title': 'Discord에 연결되지 않음',
  'home.empty.action': '계정 연결',
  'home.empty.desc':
    '오른쪽 위의 계정 버튼을 클릭하고 토큰을 붙여 넣어 연결하면 내보내기를 시작할 수 있습니다.',
  // home.channel
  'home.channel.none': '선택한 채널 없음',
  'home.channel.manual': {
    other: '수동으로 지정한 채널 {count}개',
  },
  'home.channel.manualIds': {
    other: '수동으로 지정한 채널 ID {count}개',
  },
  'home.channel.pick': '클릭하여 내보낼 채널 선택',
  'home.channel.extra': ' + 수동 {count}개',
  'home.channel.multi': {
    other: '채널 {count}개 선택됨{extra} · 병렬로 내보내기',
  },
  // home.range
  'home.range.label': '⏱ 기간',
  'home.range.presets': '기간 프리셋',
  'home.range.1d': '최근 24시간',
  'home.range.7d': '최근 7일',
  'home.range.30d': '최근 30일',
  'home.range.month': '이번 달',
  'home.range.year': '올해',
  'home.range.all': '전체 기록',
  'home.range.custom': '사용자 지정',
  'home.range.start': '시작',
  'home.range.end': '종료',
  'home.range.startDate': '시작 날짜',
  'home.range.startTime': '시작 시간',
  'home.range.endDate': '종료 날짜',
  'home.range.endTime': '종료 시간',
  'home.range.to': '–',
  // home.output
  'home.output.label': '📁 출력 위치',
  'home.output.vars': '템플릿 변수',
  'home.output.vars.title': '경로 템플릿 변수 보기',
  'home.output.path': '출력 경로',
  'home.output.remember': '기억하기',
  'home.output.modeDir': '디렉터리 모드: 채널마다 별도의 파일로 저장되며 파일 이름은 자동으로 지정됩니다.',
  'home.output.modeFile': '파일 모드: 경로를 그대로 사용하며, %C / %G는 채널별로 바뀝니다.',
  'home.output.update': '이 폴더의 아카이브 업데이트',
  'home.output.updateHint':
    '이 폴더에 이미 있는 마지막 메시지 이후의 메시지만 기존 파일 옆에 새 파일로 내보냅니다. 아카이브된 뒤 수정되거나 삭제된 메시지는 아카이브 당시 그대로 남습니다.',
  'home.output.vars.hint': '변수를 클릭하면 커서 위치에 삽입됩니다',
  'home.output.vars.collapse': '접기',
  'home.output.vars.ruleTitle': '규칙',
  'home.output.vars.rule':
    '여러 채널을 내보낼 때 경로는 <strong>디렉터리</strong>(확장자 없음 — 파일 이름은 앱이 생성)이거나 <strong>%C</strong> 같은 변수(채널마다 파일 하나)를 포함해야 합니다. 변수 없이 고정된 파일 이름을 쓰면 채널끼리 서로 덮어씁니다.',
  'home.output.var.channelName': '채널 이름',
  'home.output.var.channelId': '채널 ID',
  'home.output.var.categoryName': '카테고리 이름',
  'home.output.var.categoryId': '카테고리 ID',
  'home.output.var.guildName': '서버 이름',
  'home.output.var.guildId': '서버 ID',
  'home.output.var.categoryPos': '카테고리 위치',
  'home.output.var.channelPos': '채널 위치',
  'home.output.var.date': '날짜',
  'home.output.var.startDate': '시작 날짜',
  'home.output.var.endDate': '종료 날짜',
  'home.output.var.literal': '% 문자 그대로',
  // home.format
  'home.format.label': '📄 형식',
  'home.format.group': '내보내기 형식',
  // home.export
  'home.export.button': '내보내기',
  'home.export.running': '내보내는 중…',
  'home.export.needAccount': '먼저 Discord 계정을 연결하세요',
  'home.export.needChannel': '먼저 내보낼 채널을 선택하세요',
  'home.export.done': {
    other: '✓ 내보내기 완료 · 메시지 {count}개 저장됨',
  },
  'home.export.cancelledDone': {
    other: '⏹ 내보내기 취소 · 메시지 {count}개 저장됨',
  },
  'home.export.channelAdded': {
    other: '{channel}: 새 메시지 {count}개 추가됨',
  },
  'home.export.channelUpToDate': '{channel}: 최신 상태',
  'home.export.locate': '파일 위치 보기',
  'home.export.openFolder': '포함 폴더 열기',
  'home.export.failed': {
    other: '채널 {count}개 내보내기 실패',
  },
  'home.export.warnings': {
    other: '경고 {count}개',
  },
  'home.export.problemSeparator': ': ',
  'home.export.progress': '내보내는 중',
  'home.export.cancel': '내보내기 취소',
  'home.export.cancelling': '취소하는 중…',
  'home.export.wait.rateLimit': '서비스 속도 제한 대기 중 · {seconds}초',
  'home.export.wait.serverError': '서비스 오류, 재시도 {attempt}/{max} · {seconds}초',
  'home.export.wait.lostConnection': '연결 끊김, 재시도 {attempt}/{max} · {seconds}초',
  'home.export.running.channels': '내보내는 중인 채널',
  'home.export.notWritten': '기록되지 않음: {channels}',
  // home.toast
  'home.toast.connectFirst': '먼저 Discord 계정을 연결하세요',
  'home.toast.badRange': '기간 형식이 올바르지 않습니다',
  'home.toast.cannotOpenFolder': '폴더를 열 수 없습니다',
  'home.toast.cannotLocate': '파일 위치를 표시할 수 없습니다',
  'home.toast.cannotLocateWhy': '파일 위치를 표시할 수 없습니다: {reason}. 표시된 경로에서 직접 여세요.',
  'home.toast.cannotOpenFolderWhy': '폴더를 열 수 없습니다: {reason}. 표시된 경로에서 직접 여세요.',
  'home.toast.pathFixed': '변수 없는 고정 파일 이름입니다 — 채널끼리 서로 덮어씁니다',
  'home.toast.range.startDate': '시작 날짜는 YYYY/MM/DD 형식이어야 합니다',
  'home.toast.range.endDate': '종료 날짜는 YYYY/MM/DD 형식이어야 합니다',
  'home.toast.range.startTime': '시작 시간은 HH:mm:ss 형식이어야 합니다',
  'home.toast.range.endTime': '종료 시간은 HH:mm:ss 형식이어야 합니다',
  'home.toast.range.missingEnd': '종료 시간을 입력하세요',
  'home.toast.range.startAfterEnd': '시작 시간은 종료 시간보다 늦을 수 없습니다',
  'home.toast.channelsFailed': {
    other: '채널 {count}개 내보내기 실패',
  },
  'home.toast.done': {
    other: '내보내기 완료: 파일 {count}개',
  },
  'home.toast.cancelled': '내보내기를 취소했습니다: 완료된 채널의 파일은 유지됩니다',
  // home.adv
  'home.adv.partitionCount': {
    other: '메시지 {count}개마다 분할',
  },
  'home.adv.partitionSize': '{value} 단위로 분할',
  'home.adv.filter': '필터 규칙',
  'home.adv.reverse': '역순',
  'home.adv.markdown': 'Markdown',
  'home.adv.assets': '미디어 다운로드',
  'home.adv.reuse': '미디어 재사용',
  'home.adv.locale': '로캘 {value}',
  'home.adv.utc': 'UTC로 통일',
  'home.adv.thread': '스레드 {value}',
  'home.adv.assetsDir': '사용자 지정 미디어 디렉터리',
  'home.adv.none': '없음',
  // account
  'account.title': 'Discord 계정',
  'account.tab.user': '사용자 토큰',
  'account.tab.bot': '봇 토큰',
  'account.token.placeholder': '토큰 붙여 넣기',
  'account.token.hint.user':
    '사용자 토큰으로는 참여한 모든 서버를 읽을 수 있습니다(Discord 서비스 약관이 적용됩니다).',
  'account.token.hint.bot':
    '봇 토큰으로는 서버 관리자가 허용한 서버만 읽을 수 있습니다.',
  'account.token.help.title': '토큰을 얻는 방법을 모르시나요?',
  'account.token.user.steps':
    '<b>사용자 토큰</b>\n' +
    '1. 브라우저에서 <a href="https://discord.com/app">Discord 웹 앱</a>을 열고 로그인합니다\n' +
    '2. <b>F12</b>를 눌러 <b>Network</b>(네트워크) 탭으로 전환한 뒤 페이지를 새로 고칩니다\n' +
    '3. <code>/api/v9/…</code>로 가는 요청 아무거나 클릭하고 <b>Request Headers</b>(요청 헤더)를 열어 <code>authorization</code> 값을 복사합니다',
  'account.token.bot.steps':
    '<b>봇 토큰</b>\n' +
    '1. <a href="https://discord.com/developers/applications">Discord 개발자 포털</a>을 열고 애플리케이션을 만들거나 선택합니다\n' +
    '2. <b>Bot</b> → <b>Reset Token</b>으로 이동해 토큰을 복사합니다(한 번만 표시됩니다)\n' +
    '3. <b>Message Content Intent</b>를 켠 다음 <b>OAuth2 URL Generator</b>로 봇을 초대합니다(범위 <code>bot</code>, 권한 View Channels 및 Read Message History)',
  'account.token.help.desc':
    'Quillbox 브라우저 확장 프로그램은 토큰이 전혀 필요 없습니다. 로그인된 Discord 탭에서 바로 내보내며, 모든 작업이 내 컴퓨터에서 이루어집니다.',
  'account.token.help.btn': '토큰 없이 내보내기(브라우저 확장 프로그램)',
  'account.error.empty': '토큰을 입력하세요',
  'account.error.invalid': '토큰이 올바르지 않습니다',
  'account.ok.connected': '연결됨: {name}',
  'account.ok.disconnected': '연결 해제됨',
  'account.connected.current': '현재 계정:',
  'account.connected.loaded': '{guilds} · {channels} 불러옴',
  'account.connected.serverCount': {
    other: '서버 {count}개',
  },
  'account.connected.channelCount': {
    other: '채널 {count}개',
  },
  'account.connected.disconnect': '연결 해제',
  'account.connect': '연결',
  'account.connecting': '연결 중…',
  'account.close': '닫기',
  // drawer
  'drawer.aria': '내보낼 채널 선택',
  'snackbar.region': '알림',
  'drawer.step1.title': '서버 선택',
  'drawer.step1.selected': {
    other: '채널 {count}개 선택됨',
  },
  'drawer.step1.search': '서버 검색…',
  'drawer.step1.noMatch': '일치하는 서버가 없습니다',
  'drawer.step1.empty': '사용 가능한 서버가 없습니다',
  'drawer.step1.channelCount': {
    other: '채널 {count}개',
  },
  'drawer.step1.tip': '먼저 서버를 고른 다음 그 안의 채널을 선택하세요.',
  'drawer.step1.done': '완료({count})',
  'drawer.step2.back': '서버 목록으로 돌아가기',
  'drawer.step2.title': '채널',
  'drawer.step2.selected': {
    other: '{count}개 선택됨',
  },
  'drawer.step2.search': '채널 검색…',
  'drawer.step2.noMatch': '일치하는 채널이 없습니다',
  'drawer.step2.empty': '이 서버에는 표시할 채널이 없습니다',
  'drawer.step2.forum': '(포럼, 내보낼 수 없음)',
  'drawer.step2.tip': {
    other: '{name} · 이 서버에서 {count}개 선택됨',
  },
  'drawer.step2.total': {
    other: '총 채널 {count}개 선택됨',
  },
  'drawer.selectAll': '모두 선택',
  'drawer.deselectAll': '모두 선택 해제',
  'drawer.selectAllOf': '{name}의 채널 모두 선택',
  'drawer.dm': '다이렉트 메시지',
  // date
  'date.picker': '날짜 선택',
  'date.prevMonth': '이전 달',
  'date.nextMonth': '다음 달',
  'date.hint': '날짜를 선택하세요',
  'date.hintRange': '종료 날짜로 쓸 날짜를 하나 더 선택하세요',
  'date.hintTime': '날짜와 시간을 선택하세요',
  'date.today': '오늘',
  'date.now': '지금',
  'date.hour': '시',
  'date.minute': '분',
  'date.second': '초',
  'date.aria': '날짜 선택기',
  'date.timePicker': '편집할 시간 선택',
  'date.label.time': '시간',
  'date.label.hour': '시',
  'date.label.minute': '분',
  'date.label.second': '초',
  'date.label.start': '시작',
  'date.label.end': '종료',
  'date.label.startTime': '시작 시간',
  'date.label.endTime': '종료 시간',
  'date.week.0': '월',
  'date.week.1': '화',
  'date.week.2': '수',
  'date.week.3': '목',
  'date.week.4': '금',
  'date.week.5': '토',
  'date.week.6': '일',
  // settings.account
  'settings.account.title': 'Discord 계정',
  'settings.account.desc':
    '토큰은 채널과 메시지를 읽는 데 사용됩니다. 이 컴퓨터에 저장할지는 직접 선택할 수 있습니다.',
  'settings.account.status': '연결 상태',
  'settings.account.connected': '● 연결됨 · {name}',
  'settings.account.disconnected': '○ 연결되지 않음',
  'settings.account.tokenType': '토큰 유형',
  'settings.account.tokenType.hint.user': '참여한 모든 서버를 읽을 수 있음',
  'settings.account.tokenType.hint.bot': '허용된 서버만 읽을 수 있음',
  'settings.account.remember': '토큰 기억하기',
  'settings.account.remember.hint': '끄면 이번 실행 동안에만 유지됩니다',
  'settings.account.actions': '작업',
  'settings.account.change': '계정 변경',
  'settings.account.clear': '자격 증명 지우기',
  'settings.account.cleared': '로컬 자격 증명을 지웠습니다',
  // settings.export
  'settings.export.title': '내보내기 설정',
  'settings.export.desc':
    '이 옵션은 Logwright의 CLI 스위치에 대응합니다. 홈에서는 채널, 시간, 형식을 빠르게 바꿀 수 있고 나머지 설정은 여기에 있습니다.',
  // settings.scope
  'settings.scope.title': '범위',
  'settings.scope.desc': '내보낼 채널과 스레드 선택',
  'settings.scope.label': '내보내기 범위',
  'settings.scope.hint':
    '홈에서 채널 카드를 클릭하고 서버를 고른 다음 그 안의 채널을 선택하세요. 선택한 개수가 여기에 표시됩니다.',
  'settings.scope.selected': '선택한 채널',
  'settings.scope.count': '{count}',
  'settings.scope.go': '선택 →',
  'settings.scope.manual': '수동 ID',
  'settings.scope.manual.placeholder': '123456789012345678, 987654321098765432',
  'settings.scope.manual.hint':
    '비워 두면 위에서 선택한 채널을 사용합니다. <b>카테고리 ID</b>는 해당 카테고리의 모든 채널로 펼쳐집니다. 여러 ID는 쉼표로 구분하세요.',
  'settings.scope.manual.notIds': {
    other: '{text}은(는) 채널 ID가 아닙니다',
  },
  // settings.output
  'settings.output.title': '출력',
  'settings.output.desc': '출력 경로 · 분할 · 형식',
  'settings.output.path': '기본 출력 경로',
  'settings.output.path.hint':
    '출력 파일 또는 디렉터리의 경로입니다. 디렉터리를 지정하면 파일 이름이 자동으로 생성됩니다. 템플릿 변수:',
  'settings.output.partition': '분할',
  'settings.output.partition.none': '없음',
  'settings.output.partition.count': '메시지 수 기준',
  'settings.output.partition.size': '파일 크기 기준',
  'settings.output.partition.hint':
    '크기는 10mb / 500kb처럼 단위를 붙이고, 개수는 숫자만 입력하세요.',
  'settings.output.format': '기본 형식',
  'settings.output.format.hint':
    '홈에서 형식을 바꾸면 이 기본값보다 우선하며, 다음 실행 시 다시 이 형식으로 돌아옵니다.',
  // settings.filter
  'settings.filter.title': '필터',
  'settings.filter.desc': '메시지 필터링 및 정렬 순서',
  'settings.filter.label': '메시지 필터',
  'settings.filter.placeholder': '비어 있음 = 필터링 안 함',
  'settings.filter.hint':
    'Logwright 메시지 필터 문법을 사용합니다: <code>from:</code>, <code>mentions:</code>, <code>reaction:</code>, <code>has:</code>. <code>has:</code>에는 link, embed, file, video, image, sound, pin, invite를 쓸 수 있습니다.',
  'settings.filter.cheat': '빠른 참조',
  'settings.filter.cheat1': '특정 사용자가 올린 이미지만',
  'settings.filter.cheat1v': 'from:alice has:image',
  'settings.filter.cheat2': '봇 제외',
  'settings.filter.cheat2v': '-from:TrustedBot',
  'settings.filter.cheat3': '첨부 파일 또는 링크 포함',
  'settings.filter.cheat3v': 'has:file | has:link',
  'settings.filter.cheat4': '그룹화',
  'settings.filter.cheat4v': '(from:alice | from:bob) & has:image',
  'settings.filter.cheat5': '정확한 구문',
  'settings.filter.cheat5v': '"hello world"',
  'settings.filter.reverse': '역순',
  'settings.filter.reverse.hint': '최신 메시지부터 출력',
  'settings.filter.markdown': 'Markdown으로 서식 지정',
  // settings.media
  'settings.media.title': '미디어',
  'settings.media.desc': '첨부 파일 다운로드 및 재사용',
  'settings.media.download': '미디어 다운로드',
  'settings.media.download.hint': '채팅의 이미지와 첨부 파일을 로컬에 다운로드합니다',
  'settings.media.reuse': '미디어 재사용',
  'settings.media.dir': '미디어 디렉터리',
  'settings.media.dir.placeholder': '비어 있음 = 출력 경로에서 결정',
  'settings.media.reuse.hint.on': '이미 다운로드한 파일은 다시 요청하지 않습니다',
  'settings.media.reuse.hint.off': '먼저 "미디어 다운로드"를 켜세요',
  'settings.media.reuse.needDownload': '먼저 "미디어 다운로드"를 켜세요',
  // settings.ui
  'settings.ui.title': '인터페이스 및 모양',
  'settings.ui.desc': '화면 표시 전용 설정으로, 내보내는 내용에는 영향을 주지 않습니다.',
  'settings.ui.theme': '테마',
  'settings.ui.theme.light': '라이트',
  'settings.ui.theme.dark': '다크',
  'settings.ui.theme.system': '시스템 설정 따르기',
  'settings.ui.language': '인터페이스 언어',
  'settings.ui.language.system': '시스템 설정 따르기',
  'settings.ui.language.hint':
    '시스템 언어가 바뀌면 자동으로 따라갑니다. 알 수 없는 경우 영어를 사용합니다.',
  // settings.content
  'settings.content.title': '콘텐츠 및 시간대',
  'settings.content.desc':
    '내보낸 파일에서 시간과 내용이 표시되는 방식에 영향을 주며, 인터페이스 언어와는 별개입니다.',
  'settings.content.locale': '로캘',
  'settings.content.locale.system': '시스템 설정 따르기',
  'settings.content.locale.hint': '내보낸 파일의 날짜 / 숫자 형식에 영향을 줍니다',
  'settings.content.utc': 'UTC로 통일',
  'settings.content.utc.hint': '모든 시간을 UTC로 변환합니다',
  'settings.content.thread': '스레드 포함',
  'settings.content.thread.none': '없음',
  'settings.content.thread.active': '활성 스레드만',
  'settings.content.thread.all': '모두',
  'settings.content.thread.hint':
    '스레드는 추가 API 요청이 필요해 더 느립니다. 포럼 채널의 스레드는 따로 가져옵니다',
  // settings.network
  'settings.network.title': '네트워크 및 동시 실행',
  'settings.network.desc':
    '요청 속도와 병렬 처리 수를 조절합니다 — 너무 높으면 Discord 속도 제한에 걸릴 수 있습니다.',
  'settings.network.rate': '속도 제한 전략',
  'settings.network.rate.optimal': '표준',
  'settings.network.rate.optimal.hint':
    'Discord가 반환하는 모든 속도 제한 헤더를 따릅니다(가장 안전, 기본값)',
  'settings.network.rate.burst': '완화',
  'settings.network.rate.burst.hint':
    '사용자 토큰에는 권장 제한만 따르고, 봇 토큰은 제한 없이 실행합니다(429는 계속 재시도)',
  'settings.network.rate.disabled': '공격적',
  'settings.network.rate.disabled.hint':
    '속도 제한을 완전히 무시합니다 — 가장 빠르지만 429가 발생할 수 있습니다',
  'settings.network.parallel': '병렬 채널 수',
  'settings.network.parallel.hint': '동시에 내보낼 채널 수, 1–16',
  'settings.network.proxy': '프록시',
  'settings.network.proxy.system': '시스템',
  'settings.network.proxy.none': '없음',
  'settings.network.proxy.custom': '사용자 지정',
  'settings.network.proxy.hint.system': '데스크톱의 프록시 설정 또는 http_proxy, https_proxy 환경 변수를 사용합니다',
  'settings.network.proxy.hint.none': '프록시 없이 직접 연결합니다',
  'settings.network.proxy.hint.custom': '모든 요청이 이 프록시를 거치며, HTTPS는 터널로 통과합니다',
  'settings.network.proxy.address': '프록시 주소',
  'settings.network.proxy.address.hint':
    'http://, https://, socks5:// 또는 socks5h://(프록시가 호스트 이름을 확인) 뒤에 호스트:포트',
  'settings.network.proxy.invalid':
    '프록시 주소가 아닙니다: http://, https://, socks5:// 또는 socks5h://로 시작하고 호스트를 지정하세요',
  'settings.network.proxy.username': '사용자 이름',
  'settings.network.proxy.password': '비밀번호',
  'settings.network.proxy.credentials.hint': '선택 사항. 비밀번호는 설정 파일이 아닌 시스템 키링에 보관됩니다',
  // settings.advanced
  'settings.advanced.title': '고급',
  'settings.advanced.desc': '진단 및 정보.',
  'settings.advanced.summary': '사용 중인 고급 옵션',
  'settings.advanced.diagnostics': '네트워크 진단',
  'settings.advanced.check': '연결 확인',
  'settings.advanced.checking': '확인 중…',
  'settings.advanced.logs': '로그 디렉터리 열기',
  'settings.advanced.copy': '진단 정보 복사',
  'settings.advanced.copied': '진단 정보를 클립보드에 복사했습니다',
  'settings.advanced.copyFailed': '복사 실패',
  'settings.advanced.connResult': '연결 확인 결과',
  'settings.advanced.connNote':
    'Discord 항목에 “network unreachable”(네트워크에 연결할 수 없음)이 표시되면 이 컴퓨터가 Discord에 접속할 수 없는 것입니다(프록시 / 방화벽 / 지역 차단). 앱의 문제가 아닙니다.',
  'settings.advanced.viaProxy': '{proxy} 경유',
  // settings.about
  'settings.about.title': '정보',
  'settings.about.desc': '버전 정보 및 최신 버전을 받는 방법.',
  'settings.about.version': '현재 버전',
  'settings.about.download': '최신 버전 받기',
  'settings.about.download.btn': '다운로드 페이지로 이동',
  'settings.about.download.hint':
    '자동 업데이트를 사용할 수 없으면 다운로드 페이지에서 최신 버전을 받으세요',
  'settings.about.downloadFailed': '다운로드 페이지를 열 수 없습니다',
  'settings.about.update': '업데이트',
  'settings.about.update.btn': '업데이트 확인',
  'settings.about.update.hint': '시작할 때 자동으로 확인합니다',
  // settings.toast
  'settings.toast.cannotOpenPicker': '파일 선택 창을 열 수 없습니다',
  'settings.toast.cannotOpenLog': '로그 디렉터리를 열 수 없습니다',
  'settings.toast.cannotOpenLogWhy': '로그 폴더를 열 수 없습니다: {reason}. 파일 관리자에서 해당 폴더를 직접 여세요.',
  // help.faq
  'help.faq.title': '자주 묻는 질문',
  'help.faq.desc': '질문을 클릭하면 답변이 펼쳐집니다.',
  'help.faq.connect.q': 'Discord 계정은 어떻게 연결하나요?',
  'help.faq.connect.a':
    '오른쪽 위의 계정 버튼을 클릭하고 대화 상자에 토큰을 붙여 넣으세요. 사용자 토큰과 봇 토큰은 얻는 곳이 다릅니다.\n\n' +
    '사용자 토큰:\n' +
    '1. 브라우저에서 Discord 웹 앱을 열고 로그인합니다\n' +
    '2. F12 → Network(네트워크) 탭 → 페이지 새로 고침\n' +
    '3. /api/v9/ 요청을 하나 찾아 authorization 헤더 값을 복사합니다\n\n' +
    '봇 토큰:\n' +
    '1. Discord 개발자 포털에서 애플리케이션을 만듭니다\n' +
    '2. Bot → Reset Token → 복사(한 번만 표시됩니다)\n' +
    '3. OAuth2 URL Generator로 봇을 서버에 초대합니다\n\n' +
    'Quillbox 브라우저 확장 프로그램이 과정을 안내해 드립니다: https://quillbox.app/extension',
  'help.faq.token-safety.q': '제 토큰은 안전한가요?',
  'help.faq.token-safety.a':
    '토큰은 사실상 로그인 자격 증명입니다 — 절대 다른 사람과 공유하지 마세요.\n\n' +
    '이 앱은 토큰을 Discord 외의 어떤 서버로도 보내지 않습니다. 설정 → Discord 계정에서 "토큰 기억하기"를 끄면 자격 증명이 이번 실행 동안에만 유지됩니다.\n\n' +
    '토큰이 유출되었다고 생각되면 즉시 Discord → 설정 → 기기에서 해당 로그인을 제거하세요.',
  'help.faq.output-path.q': '출력 경로의 %C와 %G는 무슨 뜻인가요?',
  'help.faq.output-path.a':
    '경로 템플릿 변수로, 내보낼 때 실제 값으로 바뀝니다:\n\n' +
    '%C 채널 이름   %c 채널 ID     %T 카테고리 이름   %t 카테고리 ID\n' +
    '%G 서버 이름   %g 서버 ID     %P 카테고리 위치   %p 채널 위치\n' +
    '%a 시작 날짜   %b 종료 날짜   %d 오늘            %% % 문자 그대로\n\n' +
    '여러 채널을 내보낼 때 경로는 디렉터리(확장자 없음 — 파일 이름은 앱이 생성)이거나 %C처럼 채널별 변수를 포함해야 합니다. 그렇지 않으면 모든 채널이 같은 파일에 기록되어 서로 덮어씁니다.',
  'help.faq.format.q': '어떤 내보내기 형식을 지원하나요?',
  'help.faq.format.a':
    'Logwright와 똑같은 다섯 가지 형식입니다:\n\n' +
    'Text           일반 텍스트, 빠르게 읽기에 적합\n' +
    'HTML (Dark)    다크 테마 웹 페이지, Markdown 렌더링\n' +
    'HTML (Light)   라이트 테마 웹 페이지\n' +
    'CSV            표 형식, Excel / Numbers에서 사용하기 편리\n' +
    'JSON           구조화된 데이터, 추가 처리에 적합\n\n' +
    '내보낸 HTML은 브라우저에서 바로 열리며, 이미지와 이모지는 본문에 표시되거나 링크로 연결됩니다.',
  'help.faq.troubleshoot.q': '내보내기에 실패하면 어떻게 하나요?',
  'help.faq.troubleshoot.a':
    '다음 항목을 순서대로 확인하세요:\n\n' +
    '1. 토큰이 만료되지 않았는지 — 새 토큰을 복사하세요\n' +
    '2. 계정에 채널을 읽을 권한이 있는지 — 봇 토큰은 초대되고 접근 권한을 받아야 합니다\n' +
    '3. 기간이 올바른지 — 종료 시간은 시작 시간보다 늦어야 합니다\n' +
    '4. 디스크 공간이 충분한지 — 미디어 다운로드에는 많은 공간이 필요합니다\n\n' +
    '그래도 실패하면 설정 → 고급에서 "진단 정보 복사"를 누르고 그 내용을 보내 주세요.',
  // help.token
  'help.token.title': 'Discord 토큰 받기',
  'help.token.desc':
    '사용자 토큰과 봇 토큰은 얻는 방법이 완전히 다릅니다 — 필요한 것을 고르세요. 토큰을 다루고 싶지 않다면 브라우저 확장 프로그램으로 토큰 없이 내보낼 수 있습니다.',
  'help.token.user.title': '사용자 토큰',
  'help.token.user.step1': '브라우저에서 Discord 웹 앱을 열고 로그인합니다',
  'help.token.user.step2': 'F12 → Network(네트워크) 탭 → 페이지 새로 고침',
  'help.token.user.step3':
    '/api/v9/ 요청 하나에서 authorization 헤더를 복사해 계정 대화 상자에 붙여 넣습니다',
  'help.token.bot.title': '봇 토큰',
  'help.token.bot.step1': 'Discord 개발자 포털에서 애플리케이션을 만듭니다',
  'help.token.bot.step2': 'Bot → Reset Token → 복사(한 번만 표시됩니다)',
  'help.token.bot.step3': '봇을 서버에 초대한 뒤 토큰을 계정 대화 상자에 붙여 넣습니다',
  'help.token.btn': '토큰 없이 내보내기(브라우저 확장 프로그램)',
  'help.token.note':
    '브라우저 확장 프로그램은 토큰이 필요 없습니다. 이미 로그인한 Discord 탭을 읽어 모든 내용을 로컬에서 내보냅니다.',
  'help.token.url': 'https://quillbox.app/extension',
  // help.start
  'help.start.title': '시작하기',
  'help.start.desc': '세 단계로 첫 내보내기를 완료하세요.',
  'help.start.step1': '계정 연결',
  'help.start.step1d': '오른쪽 위의 계정 버튼을 클릭하고 Discord 토큰을 붙여 넣습니다',
  'help.start.step2': '채널 선택',
  'help.start.step2d':
    '홈에서 채널 카드를 클릭하고 서버를 고른 다음 채널을 체크합니다. 기간에는 프리셋이 있습니다',
  'help.start.step3': '내보내기',
  'help.start.step3d':
    '출력 위치와 형식을 확인하고 "내보내기"를 누르세요. 끝나면 바로 파일 위치를 볼 수 있습니다.',
  'help.start.link1': '연결 방법',
  'help.start.link2': '경로 변수',
  'help.start.link3': '형식 비교',
  // help.more
  'help.more.title': '도움이 더 필요하신가요?',
  'help.more.desc': '버그를 발견했거나 원하는 기능이 있나요? 알려 주세요.',
  'help.more.settings': '설정을 열어 문제 해결',
  'help.more.site': 'Quillbox 웹사이트 방문',
  // footer
  'footer.poweredBy': 'Quillbox — 전문 Discord 도구 개발자. 👉 더 많은 도구 보기',
  // app
  'app.autoConnect.failed': '자동 연결 실패: {error}',
  // settings.diag
  'settings.diag.failed': '확인 실패',
  'settings.diag.tokenUnset': '(설정 안 됨)',
  'settings.diag.rangeUnlimited': '제한 없음',
  // update
  'update.available': '버전 {version}을(를) 사용할 수 있습니다',
  'update.install': '업데이트',
  'update.downloading': '업데이트 다운로드 중…',
  'update.none': '최신 버전을 사용 중입니다',
  'update.checking': '업데이트 확인 중…',
  'update.failed': '업데이트 실패',
  'update.checkFailed': '업데이트를 확인할 수 없습니다: {reason}',
  'update.installedRestartLater': '업데이트가 설치되었습니다 — 내보내기가 끝나면 앱을 다시 시작하세요',
  'update.packageManager': '시스템 패키지 관리자로 설치되었습니다 — 패키지 관리자로 Quillbox를 업데이트하세요',
  // The engine's texts (engine/user_texts.cpp), by the engine's keys: progress lines,
  // warnings and errors that reach the interface.
  'account.emptyToken': '토큰을 입력하세요.',
  'listing.serverUnreachable': '서버 {id}을(를) 읽을 수 없습니다: {message}',
  'listing.directMessagesUnreachable': '다이렉트 메시지를 읽을 수 없습니다: {message}',
  'status.invalidToken': '토큰이 올바르지 않거나 만료되었습니다.',
  'status.noAccess': '이 리소스에 접근할 권한이 없습니다.',
  'status.notFound': '찾을 수 없습니다.',
  'status.rateLimited': '요청이 너무 많습니다: 속도 제한에 걸렸습니다.',
  'status.serviceError': 'Discord 서비스 오류({status}).',
  'status.requestFailedWithDetail': '요청 실패: {detail}',
  'status.requestFailed': '요청 실패({status}).',
  'discovery.channelUnreachable': '채널 {id}을(를) 읽을 수 없습니다: {message}',
  'discovery.categoryOutsideServer': '카테고리 {id}은(는) 서버에 속하지 않아 펼칠 수 없습니다',
  'discovery.categoryWithoutChannels': '카테고리 {name}에 내보낼 수 있는 채널이 없습니다',
  'discovery.forumNotExportable':
    '포럼 {name} 자체는 내보낼 수 없습니다(게시물을 내보내려면 스레드 포함을 켜세요)',
  'discovery.notAnId': '“{text}”은(는) 채널 ID가 아니므로 제외했습니다',
  'run.nothingToExport': '내보낼 채널이 없습니다.',
  'run.channelWithoutMessages': '{channel}: 메시지 없음',
  'run.channelFailed': '{channel}: {message}',
  'run.exportingChannel': '{channel} 내보내는 중',
  'run.retrying': '연결이 끊김, 재시도 중 {attempt}/{max}',
  'run.retryingServerError': '서비스 오류, 재시도 중 {attempt}/{max}',
  'run.rateLimited': '속도 제한에 걸림, {seconds}초 대기 중',
  'run.engineReturnedNothing': '내보내기 실패: 엔진이 아무것도 반환하지 않았습니다',
  'run.outputPathMissing': '먼저 출력 경로를 설정하세요.',
  'run.outputPathOverwrites':
    '여러 채널을 내보낼 때는 출력 경로가 폴더이거나 %C 같은 채널 변수를 포함해야 합니다. 그렇지 않으면 채널끼리 서로 덮어씁니다.',
  'run.mediaDownloadsFailed': {
    other: '미디어 파일 {count}개를 다운로드하지 못했습니다. 해당 링크는 온라인 주소를 가리킵니다: {files}',
  },
  'run.mediaDownloadsFailedMore': {
    other: '미디어 파일 {count}개를 다운로드하지 못했습니다. 해당 링크는 온라인 주소를 가리킵니다: {files} 외 {more}개',
  },
  'run.lookupsFailed': {
    other: '{channel}: 조회 {count}건 실패. 멤버 이름, 역할 색상, 반응한 사용자 또는 초대 정보가 빠졌을 수 있습니다',
  },
  'run.recordsSkipped': {
    other: '{channel}: 메시지가 아니거나 ID가 없는 레코드 {count}개를 제외했습니다',
  },
  'run.outputPathShared':
    '{channel}: 이번 내보내기의 다른 채널과 같은 파일로 지정되어, 이 채널은 {path}에 기록합니다',
  'run.outputRenamed':
    '{channel}: 같은 이름의 파일이 이미 있어 기존 파일은 그대로 두고, 이번 내보내기는 {path}에 기록합니다',
  'run.upToDate': '{channel}: 최신 상태, 새 메시지 없음',
  'run.archiveMismatch':
    '이 폴더의 아카이브는 {option} {archived} 옵션으로 작성되었지만 이번 내보내기 설정은 {asked}입니다. 같은 옵션을 사용하거나, 다른 폴더로 내보내 새 아카이브를 시작하세요',
  'run.archiveBusy': '다른 내보내기가 {path}의 아카이브를 업데이트하는 중입니다. 완료된 후 다시 시도하세요',
  'run.archiveUnreadable': '아카이브 기록을 읽을 수 없습니다({path}): {message}',
  'run.archiveNeedsFolder': '아카이브를 업데이트하려면 출력 경로가 폴더 또는 템플릿이어야 합니다',
  'run.archiveForwardOnly': '아카이브는 가장 오래된 메시지부터 업데이트됩니다. 역순을 해제하세요',
  'job.timeError': '내보내기 시간 설정 오류입니다.',
  'job.endBeforeStart': '종료 시간은 시작 시간보다 늦어야 합니다.',
  'job.tokenRefused': '인증 토큰이 올바르지 않습니다.',
  'job.channelAccessMissing': '이 채널에 대한 접근 권한이 없습니다.',
  'job.channelNotFound': '지정한 ID의 채널을 찾을 수 없습니다.',
  'job.channelInfoFailed': '채널 정보를 가져오지 못했습니다',
  'job.apiError': 'Discord API 오류: {status}',
  'job.pagingStalled':
    '메시지 페이지가 진행되지 않았습니다: 서비스가 같은 페이지를 반복했거나 이전 페이지로 돌아갔습니다.',
  'job.exportFailed': '내보내기 실패',
  'job.exportFailedWithReason': '내보내기 실패: {reason}',
  'job.exportCancelled': '내보내기가 취소되었습니다.',
  'job.filterInvalid': '잘못된 필터 식: {message}',
  'filter.unparsable': '이 위치부터 필터 식을 해석할 수 없습니다: {message}',
  'file.createFolderFailed': '폴더를 만들 수 없습니다({path}): {message}',
  'file.writeFailed': '파일을 쓸 수 없습니다({path}): {message}',
  'file.downloadFailedStatus': '다운로드 실패: HTTP {status}',
  'request.refusedHost': '요청 거부됨, 허용되지 않은 호스트: {url}',
  'request.badMethod': '잘못된 HTTP 메서드',
  'request.sendFailed': '네트워크 요청 실패: {message}',
  'request.bodyReadFailed': '응답을 읽지 못했습니다: {message}',
  'request.bodyUndecodable': '요청 본문을 디코딩할 수 없습니다: {message}',
  'request.clientFailed': 'HTTP 클라이언트를 설정할 수 없습니다: {message}',
  'request.proxyUnreachable': '프록시 {proxy}에 연결할 수 없습니다: {message}',
  'request.proxyRefused': '프록시 {proxy}가 요청을 거부했습니다: {message}',
  'request.proxyCredentials': '프록시 {proxy}가 다른 자격 증명을 요구합니다: {message}',
  'diag.reachable': '연결 가능(HTTP {status})',
  'diag.timedOut': '시간 초과(네트워크에 연결할 수 없음)',
  'diag.refused': '연결 거부됨(네트워크에 연결할 수 없음)',
  'file.writeRefusedNul': '파일을 쓸 수 없습니다: 경로에 NUL 문자가 있습니다',
  'file.pathRefusedNul': '잘못된 경로: NUL 문자가 있습니다',
  'file.listRefusedNul': '폴더를 읽을 수 없습니다: 경로에 NUL 문자가 있습니다',
  'file.pathNotAbsolute': '절대 경로가 아닙니다: {path}',
  'file.listFailed': '폴더를 읽을 수 없습니다({path}): {message}',
  'file.downloadFailed': '다운로드 실패({url}): {message}',
  'file.downloadReadFailed': '다운로드한 내용을 읽을 수 없습니다({url}): {message}',
  'file.downloadFailedHttp': '다운로드 실패({url}): HTTP {status} {statusText}',
  'file.openFolderFailed': '폴더를 열 수 없습니다: {message}',
  'file.pickerTitle': '저장할 위치 선택',
  'file.pickerFailed': '파일 선택기를 열 수 없습니다: {message}',
  'settingsFile.readFailed': '설정을 읽을 수 없습니다: {message}',
  'settingsFile.parseFailed': '설정을 해석할 수 없습니다: {message}',
  'settingsFile.writeFailed': '설정을 쓸 수 없습니다: {message}',
  'settingsFile.createFolderFailed': '설정 폴더를 만들 수 없습니다: {message}',
  'command.notFound': '{name} 명령을 찾을 수 없습니다',
  'command.argsNotMap': '`{name}` 명령의 인수가 잘못되었습니다: 잘못된 형식: {kind}, 객체가 필요합니다',
  'command.argMissing': '`{name}` 명령의 `{key}` 인수가 잘못되었습니다: {name} 명령에 필수 키 {key}가 없습니다',
  'command.argWrongType': '`{name}` 명령의 `{key}` 인수가 잘못되었습니다: 잘못된 형식: {kind}, {expected}이(가) 필요합니다',
  'command.argInvalid': '`{name}` 명령의 `{key}` 인수가 잘못되었습니다: {problem}',
  'command.failed': '{name} 명령이 실패했습니다',
  'command.invalidCall': '잘못된 호출: {message}',
  'command.callNotText': '잘못된 호출: 메시지는 호출의 JSON 텍스트여야 합니다',
  'command.noName': '잘못된 호출: 명령 이름이 없습니다',
  'window.closing': '창을 닫는 중입니다',
  'window.noPanel': '패널을 표시할 창이 없습니다',
  'serve.cannotListen': '127.0.0.1:{port}에서 수신 대기할 수 없습니다: {reason}',
  'engine.noExport': '이 페이지에 {id} 내보내기가 없습니다',
  'engine.noAccount': '이 페이지에 연결된 계정이 없습니다',
  'engine.unknownTokenType': '알 수 없는 토큰 유형 "{type}"',
  'engine.invalidRequest': '잘못된 내보내기 요청: {reason}',
  'updater.checkFailed': '업데이트 확인 실패: {message}',
  'updater.failed': '업데이트 실패: {message}',
  'updater.notFound': '{version} 업데이트를 찾을 수 없습니다',
  'updater.relaunchFailed': '다시 시작하지 못했습니다',
  'updater.notWebAddress': '웹 주소가 아닙니다: {url}',
  'description': '{description}',
};

export default ko;
