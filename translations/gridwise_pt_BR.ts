<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Informação</translation>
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
        <translation>Tamanho %s%%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s vezes %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Numberthon do Wizzbean - MULTIPLICAÇÃO</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s mais %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Numberthon do Wizzy - ADIÇÃO</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s menos %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Numberthon de Wizzlands: coluna - linha</translation>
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
        <translation>Tente de novo.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Se você vir esta mensagem (com o programa rodando), ligue para o seu deputado!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>Mandou bem, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>Que fera em matemática!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>Bom trabalho!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>Que beleza, hein?!</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>Muito legal!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>Continue assim!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>Você deve ser um gênio!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>Você é o Brainsworth em pessoa!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>Minha nossa, Batman!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>Auuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu, loBiSoMenS de Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>A criança mais divertida do [Centro-][o,O]este conseguiu de novo!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>Por que eu tenho que me apaixonar no terceiro ano (pela matemática)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>Zarly Vox Quibbledon Thistlequay Brimble “Wizzo” Pottleby arrasou outra vez!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>“%s” não é um número inteiro</translation>
    </message>
</context>
<context>
    <name>TfrmGridwise</name>
    <message>
        <source>Mode</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source> Wizzo&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation> Numberthon do Wizzo - MULTIPLICAÇÃO</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicação</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Adição</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Subtração</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>A equipe Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>certo</translation>
    </message>
</context>
</TS>
