<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Гаразд</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>Розмір %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s помножити на %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Numberthon від Wizzbean - МНОЖЕННЯ</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s плюс %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Numberthon від Wizzy - ДОДАВАННЯ</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s мінус %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Numberthon від Wizzlands: стовпець - рядок</translation>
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
        <translation>Спробуй ще раз.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Якщо ти бачиш це повідомлення (поки програма працює, тобто), подзвони своєму депутатові!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Так тримати, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Оце математичний талант!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Молодчина!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Краса, правда ж?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Оце круто!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Продовжуй у тому ж дусі!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Та ти геній!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Brainsworth власною персоною!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Ой леле, Бетмене!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Аууууууууууууууууууууууууууууууууууууууууууууууууууууу, вОвКуЛаКи з Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>Найкумедніша дитина [Середнього ][з,З]аходу знову це зробила!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Чому мені в третьому класі судилося закохатися (в математику)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble «Wizzo» Pottleby знову на висоті!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>«%s» не є допустимим цілим числом</translation>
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
        <translation> Numberthon від Wizzo - МНОЖЕННЯ</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Множення</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Додавання</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Віднімання</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Команда Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>правильно</translation>
    </message>
</context>
</TS>
