<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr_TR" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>Boyut %%%s</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s çarpı %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Wizzbean&apos;in Numberthon&apos;u - ÇARPMA Modu</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s artı %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Wizzy&apos;nin Numberthon&apos;u - TOPLAMA Modu</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s eksi %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Wizzlands&apos;in Numberthon&apos;u: Sütun - Satır</translation>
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
        <translation>Lütfen tekrar dene.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Bu mesajı görürsen (program çalışırken yani), milletvekilini ara!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Helal olsun, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Tam bir matematik kurdu!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Aferin!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Çok güzel, değil mi?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Süper, dostum!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Böyle devam!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Sen bir dâhi olmalısın!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Tam bir Brainsworth&apos;sün!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Vay canına, Batman!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Auuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu, Marrowvale/Tansyford&apos;un kUrT aDaMlArI!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>[Orta ][b,B]atı&apos;nın en şakacı çocuğu yine yaptı!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Neden üçüncü sınıfta âşık olmak zorundayım (matematiğe)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble “Wizzo” Pottleby yine başardı!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>“%s” geçerli bir tam sayı değil</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Mod</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Wizzo&apos;nun Numberthon&apos;u - ÇARPMA Modu</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Çarpma</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Toplama</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Çıkarma</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Gridwise ekibi</translation>
    </message>
    <message>
        <source>right</source>
        <translation>doğru</translation>
    </message>
</context>
</TS>
