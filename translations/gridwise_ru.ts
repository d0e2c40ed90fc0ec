<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>Размер %s %%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s умножить на %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Numberthon от Wizzbean - УМНОЖЕНИЕ</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s плюс %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Numberthon от Wizzy - СЛОЖЕНИЕ</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s минус %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Numberthon от Wizzlands: столбец - строка</translation>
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
        <translation>Попробуй ещё раз.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Если ты видишь это сообщение (пока программа работает, то есть), позвони своему депутату!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Так держать, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Вот это математический талант!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Молодец!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Красота, правда?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Вот это круто!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Продолжай в том же духе!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Да ты гений!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Прямо Brainsworth собственной персоной!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Ёлки-палки, Бэтмен!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Аууууууууууууууууууууууууууууууууууууууууууууууууууууу, оБоРоТнИ из Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>Самый смешной ребёнок [Среднего ][з,З]апада снова в деле!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Почему мне в третьем классе суждено влюбиться (в математику)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble «Wizzo» Pottleby снова отжигает!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>«%s» не является допустимым целым числом</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Numberthon от Wizzo - УМНОЖЕНИЕ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Умножение</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Сложение</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Вычитание</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Команда Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>верно</translation>
    </message>
</context>
</TS>
