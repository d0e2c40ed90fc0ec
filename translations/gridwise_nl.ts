<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Informatie</translation>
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
        <translation>Grootte %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s keer %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Wizzbeans Numberthon - VERMENIGVULDIGEN</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s plus %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Wizzy&apos;s Numberthon - OPTELLEN</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s min %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Wizzlands&apos; Numberthon: kolom - rij</translation>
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
        <translation>Probeer het nog eens.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Als je dit bericht ziet (terwijl het programma draait), bel dan je volksvertegenwoordiger!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Goed zo, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Wat een rekenwonder!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Goed gedaan!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Prachtig, hè?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Te gek!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Ga zo door!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Jij bent vast een genie!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Jij bent een echte Brainsworth!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Allemachtig, Batman!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Auwooooooooooooooooooooooooooooooooooooooooooooooooooo, weErwoLveN van Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>Het gekste kind van het [Midden-][w,W]esten doet het weer!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Waarom ben ik in groep 5 nou zo verliefd (op rekenen)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble “Wizzo” Pottleby heeft het weer geflikt!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>“%s” is geen heel getal</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Wizzo&apos;s Numberthon - VERMENIGVULDIGEN</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Vermenigvuldigen</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Optellen</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Aftrekken</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>Het Gridwise-team</translation>
    </message>
    <message>
        <source>right</source>
        <translation>goed</translation>
    </message>
</context>
</TS>
