<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>크기 %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s 곱하기 %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Wizzbean의 Numberthon - 곱셈 모드</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s 더하기 %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Wizzy의 Numberthon - 덧셈 모드</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s 빼기 %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Wizzlands의 Numberthon - 뺄셈 모드: 열 - 행</translation>
    </message>
    <message>
        <source>0 1 2 3 4 5 6 7 8 9</source>
        <extracomment>The column numbers 0 to 9, apart by blanks, as &quot;%s times %s&quot; says its first number. Leave them as they are unless the language says that number in a form of its own (Hungarian &quot;nullaszor egyszer kétszer háromszor ...&quot;).</extracomment>
        <translation>0 1 2 3 4 5 6 7 8 9</translation>
    </message>
</context>
<context>
    <name>RndmStrs</name>
    <message>
        <source>Please try again.</source>
        <translation>다시 한번 해 보세요.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>이 메시지가 보이면 (프로그램이 실행되는 중에 말이에요) 국회의원에게 전화하세요!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>잘했어요, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>수학 박사님이네요!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>참 잘했어요!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>멋지죠?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>짱이에요!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>이대로 쭉 가요!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>천재가 분명해요!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>진짜 Brainsworth 같아요!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>세상에나, 배트맨!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>아우우우우우우우우우우우우우우우우우우우우우우우우우우우우우, Marrowvale/Tansyford의 늑대인간들아!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>[중][서]부에서 제일 엉뚱한 어린이가 또 해냈어요!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>왜 나는 3학년인데 사랑에 빠져야 하죠 (수학이랑)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble “Wizzo” Pottleby가 또 성공했어요!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>“%s” 값은 올바른 정수가 아닙니다</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>모드</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Wizzo의 Numberthon - 곱셈 모드</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>곱셈</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>덧셈</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>뺄셈</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Gridwise 팀</translation>
    </message>
    <message>
        <source>right</source>
        <translation>정답</translation>
    </message>
</context>
</TS>
