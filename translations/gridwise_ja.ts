<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>お知らせ</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>。</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>おおきさ %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%sかける%s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Wizzbean の Numberthon - かけ算モード</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%sたす%s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Wizzy の Numberthon - たし算モード</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%sひく%s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Wizzlands の Numberthon：列 - 行</translation>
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
        <translation>もういちど やってみよう。</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>このメッセージが 見えたら（プログラムが うごいている ときにね）、こっかいぎいんさんに 電話しよう！</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>やったね、Wizzo！</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>さすが算数名人！</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>よくできました！</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>きれいでしょ？！</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>かっこいい！</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>その調子！</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>きみは天才にちがいない！</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>まるで Brainsworth そのものだね！</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>なんてこった、バットマン！</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>アオォォォォォォォォォォォォォォォォォォォォォォォォォォォォ、Marrowvale/Tansyford の オおカみオとコたち！！！！！！！！！！！！</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>[中][西]部でいちばん おちゃめな子が またやった！</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>どうして3年生で こいしちゃうの（算数に）？</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble 「Wizzo」Pottleby がまたまた 大せいこう！</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>「%s」は 数ではありません</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>モード</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Wizzo の Numberthon - かけ算モード</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>かけ算</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>たし算</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>ひき算</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Gridwise チーム</translation>
    </message>
    <message>
        <source>right</source>
        <translation>せいかい</translation>
    </message>
</context>
</TS>
