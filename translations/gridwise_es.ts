<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en">
<context>
    <name>Consts</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>.</source>
        <extracomment>The full stop the error report ends a message with when its last character is a letter (&quot;&apos;abc&apos; is not a valid integer value.&quot;): the language&apos;s own.</extracomment>
        <translation>.</translation>
    </message>
    <message>
        <source>Size %s%%</source>
        <translation>Tamaño %s %%</translation>
    </message>
</context>
<context>
    <name>DrillModes</name>
    <message>
        <source>%s times %s</source>
        <translation>%s por %s</translation>
    </message>
    <message>
        <source>Wizzbean&apos;s Numberthon - In MULTIPLICATION Mode</source>
        <translation>Numberthon de Wizzbean - MULTIPLICACIÓN</translation>
    </message>
    <message>
        <source>%s plus %s</source>
        <translation>%s más %s</translation>
    </message>
    <message>
        <source>Wizzy&apos;s Numberthon - In ADDITION Mode</source>
        <translation>Numberthon de Wizzy - SUMA</translation>
    </message>
    <message>
        <source>%s minus %s</source>
        <translation>%s menos %s</translation>
    </message>
    <message>
        <source>Wizzlands&apos; Numberthon - In SUBTRACTION Mode: Column - Row</source>
        <translation>Numberthon de Wizzlands: columna - fila</translation>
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
        <translation>Inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>If you C this message (at run time, that is), call your congressman!</source>
        <translation>Si ves este mensaje (mientras el programa funciona), ¡llama a tu congresista!</translation>
    </message>
    <message>
        <source>Way to go, Wizzo!</source>
        <translation>¡Así se hace, Wizzo!</translation>
    </message>
    <message>
        <source>What a math-o-maniac!</source>
        <translation>¡Qué crack de las mates!</translation>
    </message>
    <message>
        <source>Good job!</source>
        <translation>¡Buen trabajo!</translation>
    </message>
    <message>
        <source>Beauty, eh?!</source>
        <translation>¡Qué maravilla!, ¿verdad?</translation>
    </message>
    <message>
        <source>Cool, dude!</source>
        <translation>¡Genial, colega!</translation>
    </message>
    <message>
        <source>Keep it up!</source>
        <translation>¡Sigue así!</translation>
    </message>
    <message>
        <source>You must be a genius!</source>
        <translation>¡Debes de ser un genio!</translation>
    </message>
    <message>
        <source>You&apos;re a regular Brainsworth!</source>
        <translation>¡Eres Brainsworth en persona!</translation>
    </message>
    <message>
        <source>Holy Cow, Batman!</source>
        <translation>¡Santo cielo, Batman!</translation>
    </message>
    <message>
        <source>Owhooooooooooooooooooooooooooooooooooooooooooooooooooo, weRewoLveS of Marrowvale/Tansyford!!!!!!!!!!!!</source>
        <translation>¡Auuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuuu, hoMbreS LoBo de Marrowvale/Tansyford!!!!!!!!!!!!</translation>
    </message>
    <message>
        <source>The silliest kid in the [Mid][w,W]est does it again!</source>
        <translation>¡La criatura más graciosa del [Medio ][o,O]este lo vuelve a hacer!</translation>
    </message>
    <message>
        <source>Why must I be a third grader in love (with math)?</source>
        <translation>¿Por qué tengo que enamorarme en tercero (de las mates)?</translation>
    </message>
    <message>
        <source>Zarly Vox Quibbledon Thistlequay Brimble &quot;Wizzo&quot; Pottleby does it again!</source>
        <translation>¡Zarly Vox Quibbledon Thistlequay Brimble «Wizzo» Pottleby lo ha vuelto a hacer!</translation>
    </message>
</context>
<context>
    <name>SysConst</name>
    <message>
        <source>&apos;%s&apos; is not a valid integer value</source>
        <translation>«%s» no es un número entero</translation>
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
        <translation> Numberthon de Wizzo - MULTIPLICACIÓN</translation>
    </message>
    <message>
        <source>Multiplication</source>
        <translation>Multiplicación</translation>
    </message>
    <message>
        <source>Addition</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Subtraction</source>
        <translation>Resta</translation>
    </message>
    <message>
        <source>Gridwise team</source>
        <translation>El equipo de Gridwise</translation>
    </message>
    <message>
        <source>right</source>
        <translation>correcto</translation>
    </message>
</context>
</TS>
