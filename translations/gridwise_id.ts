<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Informasi</translation>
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
        <translation>Ukuran %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s kali %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Numberthon Wizzbean - Mode PERKALIAN</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s tambah %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Numberthon Wizzy - Mode PENJUMLAHAN</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s kurang %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Numberthon Wizzlands: Kolom - Baris</translation>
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
        <translation>Coba lagi, ya.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Kalau kamu melihat pesan ini (saat programnya berjalan, maksudnya), telepon wakil rakyatmu!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Mantap, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Jago matematika banget!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Kerja bagus!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Keren, kan?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Asyik sekali!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Terus semangat!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Kamu pasti jenius!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Kamu benar-benar Brainsworth!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Astaga, Batman!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Auuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu, mAnUsIa SeRiGaLa dari Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>Anak paling kocak dari [Barat ][t,T]engah beraksi lagi!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Kenapa aku harus jatuh cinta di kelas tiga (sama matematika)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble “Wizzo” Pottleby berhasil lagi!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>“%s” bukan bilangan bulat yang valid</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Numberthon Wizzo - Mode PERKALIAN</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Perkalian</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Penjumlahan</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Pengurangan</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Tim Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>benar</translation>
    </message>
</context>
</TS>
