<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>。</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>大小 %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s乘%s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Wizzbean 的 Numberthon - 乘法模式</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s加%s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Wizzy 的 Numberthon - 加法模式</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s减%s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Wizzlands 的 Numberthon - 减法模式：列 - 行</translation>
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
        <translation>请再试一次。</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>如果你看到这条消息（我是说在程序运行的时候），就给你的人大代表打电话吧！</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>干得漂亮，Wizzo！</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>真是个数学小达人！</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>做得好！</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>太美了，是吧？！</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>酷毙了！</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>继续加油！</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>你一定是个天才！</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>你简直就是 Brainsworth 本尊！</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>我的天哪，蝙蝠侠！</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>嗷呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜呜，Marrowvale/Tansyford 的狼人们！！！！！！！！！！！！</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>[中][西]部最调皮的小朋友又做到了！</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>为什么我才三年级就爱上了（数学）？</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble “Wizzo” Pottleby 又成功啦！</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>“%s”不是有效的整数值</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>模式</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Wizzo 的 Numberthon - 乘法模式</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>乘法</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>加法</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>减法</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Gridwise 团队</translation>
    </message>
    <message>
        <source>right</source>
        <translation>对</translation>
    </message>
</context>
</TS>
